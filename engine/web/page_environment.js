// Environment variables the page hands the program (Module.environment), set before main()
// reads them: the program's own environment is out of the page's reach.
Module.preRun = [].concat(Module.preRun || [], function () {
    Object.assign(ENV, Module.environment || {});
});
