// The page's own texts, for when the game itself cannot show any: in each of the game's
// languages (by the codes of its text tables), what is missing when the browser has no WebGL,
// what to try when the program could not start, and what to do when the picture was lost.
// The loader picks the row of the browser's language.
window.pageTexts = {
    af: {
        needsWebgl: "Hierdie speletjie het WebGL nodig, wat hierdie blaaier afgeskakel het of nie het nie. Probeer 'n ander blaaier, of skakel hardewareversnelling in die blaaier se instellings aan.",
        cannotStart: "Die speletjie kon nie begin nie. Laai die bladsy weer; as dit nie help nie, maak ander oortjies toe of probeer 'n ander blaaier.",
        pictureLost: "Die speletjie se beeld het verlore gegaan. Laai die bladsy weer om voort te gaan.",
    },
    bg: {
        needsWebgl: "Тази игра изисква WebGL, който този браузър е изключил или няма. Опитай с друг браузър или включи хардуерното ускорение в настройките на браузъра.",
        cannotStart: "Играта не можа да стартира. Презареди страницата; ако това не помогне, затвори другите раздели или опитай с друг браузър.",
        pictureLost: "Изображението на играта се загуби. Презареди страницата, за да продължиш.",
    },
    bn: {
        needsWebgl: "এই খেলার জন্য WebGL দরকার, যা এই ব্রাউজারে বন্ধ আছে বা নেই। অন্য ব্রাউজার ব্যবহার করে দেখো, অথবা ব্রাউজারের সেটিংসে হার্ডওয়্যার অ্যাক্সেলারেশন চালু করো।",
        cannotStart: "খেলাটি শুরু করা যায়নি। পৃষ্ঠাটি আবার লোড করো; তাতে কাজ না হলে অন্য ট্যাবগুলি বন্ধ করো বা অন্য ব্রাউজার ব্যবহার করে দেখো।",
        pictureLost: "খেলার ছবি হারিয়ে গেছে। চালিয়ে যেতে পৃষ্ঠাটি আবার লোড করো।",
    },
    ca: {
        needsWebgl: "Aquest joc necessita WebGL, que aquest navegador té desactivat o no té. Prova un altre navegador o activa l'acceleració per maquinari a la configuració del navegador.",
        cannotStart: "El joc no s'ha pogut iniciar. Torna a carregar la pàgina; si no n'hi ha prou, tanca altres pestanyes o prova un altre navegador.",
        pictureLost: "S'ha perdut la imatge del joc. Torna a carregar la pàgina per continuar.",
    },
    cs: {
        needsWebgl: "Tato hra potřebuje WebGL, které má tento prohlížeč vypnuté nebo ho nemá. Zkus jiný prohlížeč, nebo v nastavení prohlížeče zapni hardwarovou akceleraci.",
        cannotStart: "Hru se nepodařilo spustit. Načti stránku znovu; pokud to nepomůže, zavři jiné karty nebo zkus jiný prohlížeč.",
        pictureLost: "Obraz hry se ztratil. Chceš-li pokračovat, načti stránku znovu.",
    },
    cy: {
        needsWebgl: "Mae angen WebGL ar y gêm hon, ac mae wedi'i ddiffodd yn y porwr hwn neu nid yw ar gael. Rhowch gynnig ar borwr arall, neu trowch gyflymu caledwedd ymlaen yng ngosodiadau'r porwr.",
        cannotStart: "Methodd y gêm â dechrau. Ail-lwythwch y dudalen; os nad yw hynny'n helpu, caewch dabiau eraill neu rhowch gynnig ar borwr arall.",
        pictureLost: "Collwyd llun y gêm. Ail-lwythwch y dudalen i barhau.",
    },
    da: {
        needsWebgl: "Dette spil kræver WebGL, som denne browser har slået fra eller ikke har. Prøv en anden browser, eller slå hardwareacceleration til i browserens indstillinger.",
        cannotStart: "Spillet kunne ikke starte. Genindlæs siden; hjælper det ikke, så luk andre faner eller prøv en anden browser.",
        pictureLost: "Spillets billede gik tabt. Genindlæs siden for at fortsætte.",
    },
    de: {
        needsWebgl: "Dieses Spiel braucht WebGL, das in diesem Browser ausgeschaltet ist oder fehlt. Versuchen Sie einen anderen Browser, oder schalten Sie in den Einstellungen des Browsers die Hardwarebeschleunigung ein.",
        cannotStart: "Das Spiel konnte nicht starten. Laden Sie die Seite neu; hilft das nicht, schließen Sie andere Tabs oder versuchen Sie einen anderen Browser.",
        pictureLost: "Das Bild des Spiels ist verloren gegangen. Laden Sie die Seite neu, um weiterzuspielen.",
    },
    el: {
        needsWebgl: "Αυτό το παιχνίδι χρειάζεται WebGL, το οποίο σε αυτό το πρόγραμμα περιήγησης είναι απενεργοποιημένο ή δεν υπάρχει. Δοκίμασε άλλο πρόγραμμα περιήγησης ή ενεργοποίησε την επιτάχυνση υλικού στις ρυθμίσεις του.",
        cannotStart: "Το παιχνίδι δεν μπόρεσε να ξεκινήσει. Φόρτωσε ξανά τη σελίδα· αν δεν βοηθήσει, κλείσε άλλες καρτέλες ή δοκίμασε άλλο πρόγραμμα περιήγησης.",
        pictureLost: "Η εικόνα του παιχνιδιού χάθηκε. Φόρτωσε ξανά τη σελίδα για να συνεχίσεις.",
    },
    en: {
        needsWebgl: "This game needs WebGL, which this browser has turned off or does not have. Try another browser, or turn on hardware acceleration in the browser's settings.",
        cannotStart: "The game could not start. Reload the page; if that does not help, close other tabs or try another browser.",
        pictureLost: "The game's picture was lost. Reload the page to go on.",
    },
    es: {
        needsWebgl: "Este juego necesita WebGL, que este navegador tiene desactivado o no tiene. Pruebe otro navegador o active la aceleración por hardware en la configuración del navegador.",
        cannotStart: "No se pudo iniciar el juego. Vuelva a cargar la página; si no sirve, cierre otras pestañas o pruebe otro navegador.",
        pictureLost: "Se perdió la imagen del juego. Vuelva a cargar la página para seguir.",
    },
    et: {
        needsWebgl: "See mäng vajab WebGL-i, mis on selles brauseris välja lülitatud või puudub. Proovi teist brauserit või lülita brauseri seadetes sisse riistvaraline kiirendus.",
        cannotStart: "Mängu ei õnnestunud käivitada. Laadi leht uuesti; kui see ei aita, sulge teised vahelehed või proovi teist brauserit.",
        pictureLost: "Mängu pilt läks kaduma. Jätkamiseks laadi leht uuesti.",
    },
    fi: {
        needsWebgl: "Tämä peli tarvitsee WebGL:n, joka on tässä selaimessa pois päältä tai puuttuu. Kokeile toista selainta tai ota laitteistokiihdytys käyttöön selaimen asetuksista.",
        cannotStart: "Peliä ei voitu käynnistää. Lataa sivu uudelleen; jos se ei auta, sulje muita välilehtiä tai kokeile toista selainta.",
        pictureLost: "Pelin kuva katosi. Jatka lataamalla sivu uudelleen.",
    },
    fr: {
        needsWebgl: "Ce jeu a besoin de WebGL, que ce navigateur a désactivé ou ne propose pas. Essayez un autre navigateur, ou activez l'accélération matérielle dans les réglages du navigateur.",
        cannotStart: "Le jeu n'a pas pu démarrer. Rechargez la page ; si cela ne suffit pas, fermez d'autres onglets ou essayez un autre navigateur.",
        pictureLost: "L'image du jeu a été perdue. Rechargez la page pour continuer.",
    },
    hi: {
        needsWebgl: "इस खेल को WebGL चाहिए, जो इस ब्राउज़र में बंद है या उपलब्ध नहीं है। कोई दूसरा ब्राउज़र आज़माएँ, या ब्राउज़र की सेटिंग में हार्डवेयर एक्सेलरेशन चालू करें।",
        cannotStart: "खेल शुरू नहीं हो सका। पेज फिर से लोड करें; अगर इससे बात न बने, तो दूसरे टैब बंद करें या कोई दूसरा ब्राउज़र आज़माएँ।",
        pictureLost: "खेल की तस्वीर खो गई। आगे खेलने के लिए पेज फिर से लोड करें।",
    },
    hr: {
        needsWebgl: "Ova igra treba WebGL, koji je u ovom pregledniku isključen ili ga nema. Pokušajte s drugim preglednikom ili uključite hardversko ubrzanje u postavkama preglednika.",
        cannotStart: "Igra se nije mogla pokrenuti. Ponovno učitajte stranicu; ako to ne pomogne, zatvorite druge kartice ili pokušajte s drugim preglednikom.",
        pictureLost: "Slika igre je izgubljena. Ponovno učitajte stranicu za nastavak.",
    },
    hu: {
        needsWebgl: "Ehhez a játékhoz WebGL kell, amely ebben a böngészőben ki van kapcsolva vagy hiányzik. Próbálj ki egy másik böngészőt, vagy kapcsold be a hardveres gyorsítást a böngésző beállításaiban.",
        cannotStart: "A játék nem tudott elindulni. Töltsd újra az oldalt; ha ez nem segít, zárj be más lapokat, vagy próbálj ki egy másik böngészőt.",
        pictureLost: "A játék képe elveszett. A folytatáshoz töltsd újra az oldalt.",
    },
    id: {
        needsWebgl: "Permainan ini memerlukan WebGL, yang dimatikan atau tidak tersedia di peramban ini. Coba peramban lain, atau nyalakan akselerasi perangkat keras di pengaturan peramban.",
        cannotStart: "Permainan tidak dapat dimulai. Muat ulang halaman; jika tidak berhasil, tutup tab lain atau coba peramban lain.",
        pictureLost: "Gambar permainan hilang. Muat ulang halaman untuk melanjutkan.",
    },
    is: {
        needsWebgl: "Þessi leikur þarf WebGL, sem er óvirkt í þessum vafra eða vantar. Prófaðu annan vafra eða kveiktu á vélbúnaðarhröðun í stillingum vafrans.",
        cannotStart: "Ekki tókst að ræsa leikinn. Hladdu síðunni aftur; ef það dugar ekki skaltu loka öðrum flipum eða prófa annan vafra.",
        pictureLost: "Mynd leiksins tapaðist. Hladdu síðunni aftur til að halda áfram.",
    },
    it: {
        needsWebgl: "Questo gioco ha bisogno di WebGL, che in questo browser è disattivato o manca. Prova un altro browser, oppure attiva l'accelerazione hardware nelle impostazioni del browser.",
        cannotStart: "Non è stato possibile avviare il gioco. Ricarica la pagina; se non basta, chiudi altre schede o prova un altro browser.",
        pictureLost: "L'immagine del gioco è andata persa. Ricarica la pagina per continuare.",
    },
    ja: {
        needsWebgl: "このゲームには WebGL が必要ですが、このブラウザーでは無効になっているか、使えません。別のブラウザーを試すか、ブラウザーの設定でハードウェアアクセラレーションを有効にしてください。",
        cannotStart: "ゲームを開始できませんでした。ページを再読み込みしてください。それでも始まらない場合は、ほかのタブを閉じるか、別のブラウザーを試してください。",
        pictureLost: "ゲームの画面が失われました。続けるにはページを再読み込みしてください。",
    },
    ko: {
        needsWebgl: "이 게임에는 WebGL이 필요한데, 이 브라우저에서는 꺼져 있거나 지원되지 않습니다. 다른 브라우저를 사용해 보거나 브라우저 설정에서 하드웨어 가속을 켜 주세요.",
        cannotStart: "게임을 시작할 수 없습니다. 페이지를 새로 고침하세요. 그래도 안 되면 다른 탭을 닫거나 다른 브라우저를 사용해 보세요.",
        pictureLost: "게임 화면이 사라졌습니다. 계속하려면 페이지를 새로 고침하세요.",
    },
    lt: {
        needsWebgl: "Šiam žaidimui reikia WebGL, kuris šioje naršyklėje išjungtas arba jo nėra. Išbandyk kitą naršyklę arba naršyklės nustatymuose įjunk aparatinį spartinimą.",
        cannotStart: "Žaidimo nepavyko paleisti. Įkelk puslapį iš naujo; jei tai nepadeda, uždaryk kitas korteles arba išbandyk kitą naršyklę.",
        pictureLost: "Žaidimo vaizdas prarastas. Įkelk puslapį iš naujo, kad galėtum tęsti.",
    },
    lv: {
        needsWebgl: "Šai spēlei vajag WebGL, kas šajā pārlūkā ir izslēgts vai nav pieejams. Izmēģini citu pārlūku vai pārlūka iestatījumos ieslēdz aparatūras paātrināšanu.",
        cannotStart: "Spēli neizdevās palaist. Pārlādē lapu; ja tas nelīdz, aizver citas cilnes vai izmēģini citu pārlūku.",
        pictureLost: "Spēles attēls pazuda. Lai turpinātu, pārlādē lapu.",
    },
    nl: {
        needsWebgl: "Dit spel heeft WebGL nodig, dat in deze browser uit staat of ontbreekt. Probeer een andere browser, of zet hardwareversnelling aan in de instellingen van de browser.",
        cannotStart: "Het spel kon niet starten. Laad de pagina opnieuw; helpt dat niet, sluit dan andere tabbladen of probeer een andere browser.",
        pictureLost: "Het beeld van het spel is verloren gegaan. Laad de pagina opnieuw om verder te gaan.",
    },
    no: {
        needsWebgl: "Dette spillet trenger WebGL, som er slått av eller mangler i denne nettleseren. Prøv en annen nettleser, eller slå på maskinvareakselerasjon i nettleserens innstillinger.",
        cannotStart: "Spillet kunne ikke starte. Last inn siden på nytt; hjelper ikke det, lukk andre faner eller prøv en annen nettleser.",
        pictureLost: "Spillets bilde gikk tapt. Last inn siden på nytt for å fortsette.",
    },
    pl: {
        needsWebgl: "Ta gra potrzebuje WebGL, który w tej przeglądarce jest wyłączony lub niedostępny. Spróbuj innej przeglądarki albo włącz przyspieszanie sprzętowe w ustawieniach przeglądarki.",
        cannotStart: "Nie udało się uruchomić gry. Odśwież stronę; jeśli to nie pomoże, zamknij inne karty lub spróbuj innej przeglądarki.",
        pictureLost: "Obraz gry został utracony. Odśwież stronę, aby grać dalej.",
    },
    pt: {
        needsWebgl: "Este jogo precisa de WebGL, que este navegador tem desativado ou não tem. Experimente outro navegador ou ative a aceleração por hardware nas definições do navegador.",
        cannotStart: "Não foi possível iniciar o jogo. Recarregue a página; se não resultar, feche outros separadores ou experimente outro navegador.",
        pictureLost: "A imagem do jogo perdeu-se. Recarregue a página para continuar.",
    },
    ro: {
        needsWebgl: "Acest joc are nevoie de WebGL, pe care acest browser îl are dezactivat sau nu îl are. Încearcă alt browser sau activează accelerarea hardware în setările browserului.",
        cannotStart: "Jocul nu a putut porni. Reîncarcă pagina; dacă nu ajută, închide alte file sau încearcă alt browser.",
        pictureLost: "Imaginea jocului s-a pierdut. Reîncarcă pagina pentru a continua.",
    },
    ru: {
        needsWebgl: "Этой игре нужен WebGL, а в этом браузере он выключен или отсутствует. Попробуй другой браузер или включи аппаратное ускорение в настройках браузера.",
        cannotStart: "Не удалось запустить игру. Перезагрузи страницу; если это не поможет, закрой другие вкладки или попробуй другой браузер.",
        pictureLost: "Изображение игры потеряно. Перезагрузи страницу, чтобы продолжить.",
    },
    sk: {
        needsWebgl: "Táto hra potrebuje WebGL, ktoré má tento prehliadač vypnuté alebo ho nemá. Skúste iný prehliadač alebo v nastaveniach prehliadača zapnite hardvérovú akceleráciu.",
        cannotStart: "Hru sa nepodarilo spustiť. Znova načítajte stránku; ak to nepomôže, zatvorte iné karty alebo skúste iný prehliadač.",
        pictureLost: "Obraz hry sa stratil. Ak chcete pokračovať, znova načítajte stránku.",
    },
    sl: {
        needsWebgl: "Ta igra potrebuje WebGL, ki je v tem brskalniku izklopljen ali ga ni. Poskusi z drugim brskalnikom ali v nastavitvah brskalnika vklopi strojno pospeševanje.",
        cannotStart: "Igre ni bilo mogoče zagnati. Znova naloži stran; če to ne pomaga, zapri druge zavihke ali poskusi z drugim brskalnikom.",
        pictureLost: "Slika igre se je izgubila. Za nadaljevanje znova naloži stran.",
    },
    sr: {
        needsWebgl: "Овој игри је потребан WebGL, који је у овом прегледачу искључен или га нема. Пробајте други прегледач или укључите хардверско убрзање у подешавањима прегледача.",
        cannotStart: "Игра није могла да се покрене. Поново учитајте страницу; ако то не помогне, затворите друге картице или пробајте други прегледач.",
        pictureLost: "Слика игре је изгубљена. Поново учитајте страницу да бисте наставили.",
    },
    sv: {
        needsWebgl: "Det här spelet behöver WebGL, som är avstängt eller saknas i den här webbläsaren. Prova en annan webbläsare eller slå på maskinvaruacceleration i webbläsarens inställningar.",
        cannotStart: "Spelet kunde inte starta. Ladda om sidan; hjälper inte det, stäng andra flikar eller prova en annan webbläsare.",
        pictureLost: "Spelets bild försvann. Ladda om sidan för att fortsätta.",
    },
    th: {
        needsWebgl: "เกมนี้ต้องใช้ WebGL ซึ่งเบราว์เซอร์นี้ปิดไว้หรือไม่มี ลองใช้เบราว์เซอร์อื่น หรือเปิดการเร่งความเร็วด้วยฮาร์ดแวร์ในการตั้งค่าของเบราว์เซอร์",
        cannotStart: "เริ่มเกมไม่ได้ โปรดโหลดหน้านี้ใหม่ หากยังไม่ได้ ให้ปิดแท็บอื่นหรือลองใช้เบราว์เซอร์อื่น",
        pictureLost: "ภาพของเกมหายไป โปรดโหลดหน้านี้ใหม่เพื่อเล่นต่อ",
    },
    tu: {
        needsWebgl: "Bu oyun WebGL gerektirir; bu tarayıcıda WebGL kapalı ya da yok. Başka bir tarayıcı deneyin veya tarayıcı ayarlarında donanım hızlandırmayı açın.",
        cannotStart: "Oyun başlatılamadı. Sayfayı yeniden yükleyin; işe yaramazsa diğer sekmeleri kapatın veya başka bir tarayıcı deneyin.",
        pictureLost: "Oyunun görüntüsü kayboldu. Devam etmek için sayfayı yeniden yükleyin.",
    },
    uk: {
        needsWebgl: "Цій грі потрібен WebGL, а в цьому браузері його вимкнено або немає. Спробуйте інший браузер або ввімкніть апаратне прискорення в налаштуваннях браузера.",
        cannotStart: "Не вдалося запустити гру. Перезавантажте сторінку; якщо це не допоможе, закрийте інші вкладки або спробуйте інший браузер.",
        pictureLost: "Зображення гри втрачено. Перезавантажте сторінку, щоб продовжити.",
    },
    vi: {
        needsWebgl: "Trò chơi này cần WebGL, nhưng trình duyệt này đã tắt hoặc không có WebGL. Hãy thử trình duyệt khác, hoặc bật tăng tốc phần cứng trong phần cài đặt của trình duyệt.",
        cannotStart: "Không thể khởi động trò chơi. Hãy tải lại trang; nếu vẫn không được, hãy đóng các thẻ khác hoặc thử trình duyệt khác.",
        pictureLost: "Hình ảnh của trò chơi đã bị mất. Hãy tải lại trang để chơi tiếp.",
    },
    zh: {
        needsWebgl: "这个游戏需要 WebGL，但此浏览器已将其关闭或不支持。请换用其他浏览器，或在浏览器设置中开启硬件加速。",
        cannotStart: "游戏无法启动。请重新加载页面；如果仍然不行，请关闭其他标签页或换用其他浏览器。",
        pictureLost: "游戏画面已丢失。请重新加载页面以继续。",
    },
    zhtw: {
        needsWebgl: "這個遊戲需要 WebGL，但此瀏覽器已將其關閉或不支援。請改用其他瀏覽器，或在瀏覽器設定中開啟硬體加速。",
        cannotStart: "遊戲無法啟動。請重新載入頁面；如果仍然不行，請關閉其他分頁或改用其他瀏覽器。",
        pictureLost: "遊戲畫面已遺失。請重新載入頁面以繼續。",
    },
};
