#include "languages.h"

// The languages in the order the screens compare their codes: alphabetical by code, "zh"
// before "zhtw". Each row: the code, the language's own name (its button's caption), the
// button's place on the language screen (Latin script first, by name, then Greek, Cyrillic,
// the Indic scripts, Thai and the East Asian languages), the game screen's texts (legend:
// metals, metalloids, nonmetals; results panel: heading, result, record, try again, quiz
// menu), the quiz menu's texts (title, language menu button) and, where Han characters take
// a regional form, the face they are drawn with. Every text stands exactly as the screens
// show it ("Optage " keeps its final space).
// clang-format off
const std::array<Language, 40> kLanguages{{
    {"af", "Afrikaans", 0, {"Metaal", "Metalloïed", "Niemetaal", "Spel verby", "Uitslag", "Opneem", "Probeer weer", "Vasvra-menu"}, {"Kies die aantal vrae", "Taalmenu"}},
    {"bg", "Български", 29, {"Метал", "Металоид", "Неметал", "Играта приключи", "Резултат", "Запис", "Опитай пак", "Тестово меню"}, {"Изберете броя на въпросите", "Езиково меню"}},
    {"bn", "বাংলা", 34, {"ধাতু", "ধাতুকল্প", "অধাতু", "খেলা শেষ", "ফলাফল", "রেকর্ড", "আবার চেষ্টা কর", "কুইজ মেনু"}, {"প্রশ্নের সংখ্যা নির্বাচন করুন", "ভাষা মেনু"}},
    {"ca", "Català", 2, {"Metall", "Metal·loide", "No-metall", "Fi del joc", "Resultat", "Rècord", "Torna-ho a provar", "Menú de preguntes"}, {"Seleccioneu el nombre de preguntes", "Menú d'idioma"}},
    {"cs", "Čeština", 4, {"Kovy", "Polokovy", "Nekovy", "Konec hry", "Výsledek", "Záznam", "Zkus to znovu", "Nabídka kvízu"}, {"Vyberte počet otázek", "Nabídka jazyků"}},
    {"cy", "Cymraeg", 3, {"Metel", "Metaloid", "Anfetel", "Gem drosodd", "Canlyniad", "Cofnod", "Ceisio eto", "Dewislen cwis"}, {"Dewiswch nifer y cwestiynau", "Bwydlen iaith"}},
    {"da", "Dansk", 5, {"Metal", "Halvmetal", "Ikkemetal", "Spillet er slut", "Resultat", "Optage ", "Prøv igen", "Quiz-menu"}, {"Vælg antallet af spørgsmål", "Sprogmenu"}},
    {"de", "Deutsch", 6, {"Metalle", "Halbmetalle", "Nichtmetalle", "Spiel ist aus", "Ergebnis", "Aufzeichnung", "Versuchen Sie es nochmal", "Quizmenü"}, {"Wählen Sie die Anzahl der Fragen", "Sprachmenü"}},
    {"el", "Ελληνικά", 28, {"Μέταλλα", "Μεταλλοειδή", "Αμέταλλα", "Τέλος παιχνιδιού", "Αποτέλεσμα", "Ρεκόρ", "Προσπάθησε ξανά", "Μενού κουίζ"}, {"Επιλέξτε τον αριθμό των ερωτήσεων", "Μενού γλώσσας"}},
    {"en", "English", 8, {"Metal", "Metalloid", "Nonmetal", "Game over", "Result", "Record", "Try again", "Quiz menu"}, {"Select the number of questions", "Language menu"}},
    {"es", "Español", 9, {"Metal", "Semimetal", "No metal", "Juego terminado", "Resultado", "Registro", "Intentar otra vez", "Menú de prueba"}, {"Seleccione el número de preguntas", "Menú de idioma"}},
    {"et", "Eesti", 7, {"Metallid", "Poolmetallid", "Mittemetallid", "Mäng läbi", "Tulemus", "Salvesta", "Proovi uuesti", "Viktoriini menüü"}, {"Valige küsimuste arv", "Keelemenüü"}},
    {"fi", "Suomi", 24, {"Metalli", "Puolimetalli", "Epämetalli", "Peli päättyi", "Tulos", "Ennätys", "Yritä uudestaan", "Visavalikko"}, {"Valitse kysymysten määrä", "Kielivalikko"}},
    {"fr", "Français", 10, {"Métal", "Métalloïde", "Non-métal", "Jeu terminé", "Résultat", "Enregistrer", "Réessayer", "Menu quiz"}, {"Sélectionnez le nombre de questions", "Menu de langue"}},
    {"hi", "हिन्दी", 33, {"धातु", "उपधातु", "अधातु", "खेल खत्म", "परिणाम", "अभिलेख", "पुनः प्रयास करें", "प्रश्नोत्तरी मेनू"}, {"प्रश्नों की संख्या का चयन करें", "भाषा मेनू"}},
    {"hr", "Hrvatski", 11, {"Kovine", "Polumetali", "Nemetali", "Igra je gotova", "Rezultat", "Snimiti", "Pokušajte ponovo", "Kviz izbornik"}, {"Odaberite broj pitanja", "Izbornik jezika"}},
    {"hu", "Magyar", 16, {"Fémek", "Félfémek", "Nemfémek", "Játék vége", "Eredmény", "Rekord", "Próbáld újra", "Kvíz menü"}, {"Válassza ki a kérdések számát", "Nyelv menü"}},
    {"id", "Bahasa Indonesia", 1, {"Logam", "Metaloid", "Nonlogam", "Tamat", "Hasil", "Merekam", "Coba lagi", "Menu kuis"}, {"Pilih jumlah pertanyaan", "Menu bahasa"}},
    {"is", "Íslenska", 12, {"Málmur", "Málmungur", "Málmleysingi", "Leik lokið", "Niðurstaða", "Met", "Reyndu aftur", "Spurningakeppni"}, {"Veldu fjölda spurninga", "Tungumálavalmynd"}},
    {"it", "Italiano", 13, {"Metallo", "Semimetallo", "Non metallo", "Game Over", "Risultato", "Disco", "Riprova", "Menu quiz"}, {"Seleziona il numero di domande", "Menu lingua"}},
    {"ja", "日本語", 36, {"金属", "半金属", "非金属元素", "ゲームオーバー", "結果", "記録", "再試行", "クイズメニュー"}, {"質問の数を選択してください", "言語メニュー"}, "Noto Sans CJK JP"},
    {"ko", "한국어", 37, {"금속", "준금속", "비금속", "게임 끝", "결과", "기록", "다시 시도하십시오", "퀴즈 메뉴"}, {"질문 수 선택", "언어 메뉴"}, "Noto Sans CJK KR"},
    {"lt", "Lietuvių", 15, {"Metalai", "Pusmetaliai", "Nonmetals", "Žaidimas baigtas", "Rezultatas", "Įrašyti", "Bandyk iš naujo", "Viktorinos meniu"}, {"Pasirinkite klausimų skaičių", "Kalbos meniu"}},
    {"lv", "Latviešu", 14, {"Metāli", "Pusmetāli", "Nemetāli", "Spēle beigusies", "Rezultāts", "Ieraksts", "Mēģini vēlreiz", "Viktorīna izvēlne"}, {"Atlasiet jautājumu skaitu", "Valodas izvēlne"}},
    {"nl", "Nederlands", 17, {"Metaal", "Metalloïde", "Niet-metaal", "Spel is over", "Resultaat", "Vermelding", "Probeer het opnieuw", "Quizmenu"}, {"Selecteer het aantal vragen", "Taal menu"}},
    {"no", "Norsk", 18, {"Metall", "Halvmetall", "Ikke-metall", "Spillet er over", "Resultat", "Beste resultat", "Prøv igjen", "Quiz-meny"}, {"Velg antall spørsmål", "Språkmeny"}},
    {"pl", "Polski", 19, {"Metale", "Półmetale", "Niemetale", "Koniec gry", "Wynik", "Rekord", "Spróbuj ponownie", "Menu quizów"}, {"Wybierz liczbę pytań", "Menu językowe"}},
    {"pt", "Português", 20, {"Metal", "Semimetal", "Não metal", "Fim de jogo", "Resultado", "Registro", "Tente novamente", "Menu de teste"}, {"Selecione o número de perguntas", "Menu de idiomas"}},
    {"ro", "Română", 21, {"Metal", "Metaloid", "Nemetal", "Joc încheiat", "Rezultat", "Record", "Încearcă din nou", "Meniu test"}, {"Selectați numărul de întrebări", "Meniu limbă"}},
    {"ru", "Русский", 30, {"Металлы", "Полуметаллы", "Неметаллы", "Игра окончена", "Результат", "Записывать", "Попробуй еще раз", "Меню викторины"}, {"Выберите количество вопросов", "Языковое меню"}},
    {"sk", "Slovenčina", 22, {"Kov", "Polokov", "Nekov", "Koniec hry", "Výsledok", "Záznam", "Skúste to znova", "Kvízové menu"}, {"Vyberte počet otázok", "Jazyková ponuka"}},
    {"sl", "Slovenščina", 23, {"Kovina", "Polkovina", "Nekovina", "Konec igre", "Rezultat", "Snemaj", "Poskusi ponovno", "Kvizni meni"}, {"Izberite število vprašanj", "Jezikovni meni"}},
    {"sr", "Српски", 31, {"Метал", "Металоид", "Неметал", "Крај игре", "Резултат", "Запис", "Покушајте поново", "Квиз мени"}, {"Изаберите број питања", "Мени језика"}},
    {"sv", "Svenska", 25, {"Metall", "Halvmetall", "Icke-metall", "Spel över", "Resultat", "Rekord", "Försök igen", "Frågesportmeny"}, {"Välj antal frågor", "Språkmeny"}},
    {"th", "ไทย", 35, {"โลหะ", "ธาตุกึ่งโลหะ", "อโลหะ", "จบเกม", "ผล", "บันทึก", "ลองอีกครั้ง", "เมนูแบบทดสอบ"}, {"เลือกจำนวนคำถาม", "เมนูภาษา"}},
    {"tu", "Türkçe", 27, {"Metal", "Yarı metal", "Ametal", "Oyun bitti", "Sonuç", "Kayıt", "Tekrar deneyin", "Sınav menüsü"}, {"Soru sayısını seçin", "Dil menüsü"}},
    {"uk", "Українська", 32, {"Метали", "Напівметали", "Неметали", "Гра завершена", "Результат", "Запис", "Спробуйте ще раз", "Меню вікторини"}, {"Виберіть кількість запитань", "Меню мови"}},
    {"vi", "Tiếng Việt", 26, {"Kim loại", "Á kim", "Phi kim", "Trò chơi kết thúc", "Kết quả", "Ghi lại", "Thử lại", "Menu câu đố"}, {"Chọn số lượng câu hỏi", "Menu ngôn ngữ"}},
    {"zh", "简体中文", 38, {"金属", "类金属", "非金属元素", "游戏结束", "结果", "记录", "重试", "测验菜单"}, {"选择问题数", "语言菜单"}, "Noto Sans CJK SC"},
    {"zhtw", "繁體中文", 39, {"Metals", "Metalloids", "Nonmetals", "遊戲結束", "結果", "記錄", "重試", "測驗菜單"}, {"選擇問題數", "語言菜單"}, "Noto Sans CJK TC"},
}};
// clang-format on

QString languageOfLocale(const QLocale& locale) {
    QString code = locale.name().section(QLatin1Char('_'), 0, 0);
    if (code == QLatin1String("tr")) code = QStringLiteral("tu");
    if (code == QLatin1String("nb") || code == QLatin1String("nn")) code = QStringLiteral("no");
    if (code == QLatin1String("zh") && locale.script() == QLocale::TraditionalHanScript)
        code = QStringLiteral("zhtw");
    QString known;
    forEachLanguageOf(code,
                      [&known](const Language& language) { known = QLatin1String(language.code); });
    return known;
}

QString languageTagOf(const QString& code) {
    QString tag;
    forEachLanguageOf(code, [&tag](const Language& language) {
        const QLatin1String own(language.code);
        tag = own == QLatin1String("tu")     ? QStringLiteral("tr")
              : own == QLatin1String("zhtw") ? QStringLiteral("zh-TW")
                                             : QString(own);
    });
    return tag;
}

QString faceOf(const QString& code) {
    QString face;
    forEachLanguageOf(
        code, [&face](const Language& language) { face = QString::fromUtf8(language.face); });
    return face;
}
