// Qt asks the browser for the clipboard permissions when it starts and leaves the answer
// unread; a browser that knows no such permission (WebKit) rejects the question, and an
// unread rejection is reported as an error of the page. Those questions' rejections are
// taken here; whoever reads the answer still gets it.
(function () {
    var permissions = navigator.permissions;
    if (!permissions || typeof permissions.query !== "function") return;
    var query = permissions.query.bind(permissions);
    var unread = { "clipboard-read": true, "clipboard-write": true };
    permissions.query = function (descriptor) {
        var answer = query(descriptor);
        if (descriptor && unread[descriptor.name] && answer && answer.catch)
            answer.catch(function () {});
        return answer;
    };
})();
