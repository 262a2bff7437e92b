#pragma once

#include "board_round.h"
#include "engine/adverts/interstitial.h"
#include "mistake_review.h"
#include "readers/content_parsers.h"
#include "services/learning_history.h"

#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <memory>

class PauseSequence;

// The game screen: one quiz, from the first question to the stored record.
class Manager : public BoardRound {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Interstitial* adMan MEMBER adMan REQUIRED)
    Q_PROPERTY(QStringList kyssarit MEMBER kyssarit)
    Q_PROPERTY(QStringList kyssaritAF MEMBER kyssaritAF)
    Q_PROPERTY(QStringList kyssaritBG MEMBER kyssaritBG)
    Q_PROPERTY(QStringList kyssaritBN MEMBER kyssaritBN)
    Q_PROPERTY(QStringList kyssaritCA MEMBER kyssaritCA)
    Q_PROPERTY(QStringList kyssaritCS MEMBER kyssaritCS)
    Q_PROPERTY(QStringList kyssaritCY MEMBER kyssaritCY)
    Q_PROPERTY(QStringList kyssaritDA MEMBER kyssaritDA)
    Q_PROPERTY(QStringList kyssaritDE MEMBER kyssaritDE)
    Q_PROPERTY(QStringList kyssaritEL MEMBER kyssaritEL)
    Q_PROPERTY(QStringList kyssaritEN MEMBER kyssaritEN)
    Q_PROPERTY(QStringList kyssaritES MEMBER kyssaritES)
    Q_PROPERTY(QStringList kyssaritET MEMBER kyssaritET)
    Q_PROPERTY(QStringList kyssaritFR MEMBER kyssaritFR)
    Q_PROPERTY(QStringList kyssaritHI MEMBER kyssaritHI)
    Q_PROPERTY(QStringList kyssaritHR MEMBER kyssaritHR)
    Q_PROPERTY(QStringList kyssaritHU MEMBER kyssaritHU)
    Q_PROPERTY(QStringList kyssaritID MEMBER kyssaritID)
    Q_PROPERTY(QStringList kyssaritIS MEMBER kyssaritIS)
    Q_PROPERTY(QStringList kyssaritIT MEMBER kyssaritIT)
    Q_PROPERTY(QStringList kyssaritJA MEMBER kyssaritJA)
    Q_PROPERTY(QStringList kyssaritKO MEMBER kyssaritKO)
    Q_PROPERTY(QStringList kyssaritLT MEMBER kyssaritLT)
    Q_PROPERTY(QStringList kyssaritLV MEMBER kyssaritLV)
    Q_PROPERTY(QStringList kyssaritNL MEMBER kyssaritNL)
    Q_PROPERTY(QStringList kyssaritNO MEMBER kyssaritNO)
    Q_PROPERTY(QStringList kyssaritPL MEMBER kyssaritPL)
    Q_PROPERTY(QStringList kyssaritPT MEMBER kyssaritPT)
    Q_PROPERTY(QStringList kyssaritRO MEMBER kyssaritRO)
    Q_PROPERTY(QStringList kyssaritRU MEMBER kyssaritRU)
    Q_PROPERTY(QStringList kyssaritSK MEMBER kyssaritSK)
    Q_PROPERTY(QStringList kyssaritSL MEMBER kyssaritSL)
    Q_PROPERTY(QStringList kyssaritSR MEMBER kyssaritSR)
    Q_PROPERTY(QStringList kyssaritSV MEMBER kyssaritSV)
    Q_PROPERTY(QStringList kyssaritTH MEMBER kyssaritTH)
    Q_PROPERTY(QStringList kyssaritTU MEMBER kyssaritTU)
    Q_PROPERTY(QStringList kyssaritUK MEMBER kyssaritUK)
    Q_PROPERTY(QStringList kyssaritVI MEMBER kyssaritVI)
    Q_PROPERTY(QStringList kyssaritZH MEMBER kyssaritZH)
    Q_PROPERTY(QStringList kyssaritZHTW MEMBER kyssaritZHTW)
    Q_PROPERTY(QList<int> vastaukset MEMBER vastaukset REQUIRED)
    Q_PROPERTY(int kysymyksiaAlussa MEMBER kysymyksiaAlussa)
    Q_PROPERTY(QObject* endScreen MEMBER endScreen REQUIRED)
    Q_PROPERTY(QObject* endBG MEMBER endBG REQUIRED)
    Q_PROPERTY(QObject* oikeita MEMBER oikeita REQUIRED)
    Q_PROPERTY(QObject* vaaria MEMBER vaaria REQUIRED)
    Q_PROPERTY(QObject* aika MEMBER aika REQUIRED)
    Q_PROPERTY(QObject* kysymys MEMBER kysymys REQUIRED)
    Q_PROPERTY(QObject* metalli MEMBER metalli REQUIRED)
    Q_PROPERTY(QObject* puolimetalli MEMBER puolimetalli REQUIRED)
    Q_PROPERTY(QObject* epametalli MEMBER epametalli REQUIRED)
    Q_PROPERTY(QObject* oikeitaTulos MEMBER oikeitaTulos REQUIRED)
    Q_PROPERTY(QObject* oikeitaEnnatys MEMBER oikeitaEnnatys REQUIRED)
    Q_PROPERTY(QObject* vaariaTulos MEMBER vaariaTulos REQUIRED)
    Q_PROPERTY(QObject* vaariaEnnatys MEMBER vaariaEnnatys REQUIRED)
    Q_PROPERTY(QObject* aikaTulos MEMBER aikaTulos REQUIRED)
    Q_PROPERTY(QObject* aikaEnnatys MEMBER aikaEnnatys REQUIRED)
    Q_PROPERTY(QObject* loppu MEMBER loppu REQUIRED)
    Q_PROPERTY(QObject* tulos MEMBER tulos REQUIRED)
    Q_PROPERTY(QObject* enkka MEMBER enkka REQUIRED)
    Q_PROPERTY(QObject* uusi MEMBER uusi REQUIRED)
    Q_PROPERTY(QObject* valikkoon MEMBER valikkoon REQUIRED)
    Q_PROPERTY(QString lang MEMBER lang)
    Q_PROPERTY(int oikEnnatys MEMBER oikEnnatys)
    Q_PROPERTY(int vaarEnnatys MEMBER vaarEnnatys)
    Q_PROPERTY(int timeEnnatys MEMBER timeEnnatys)
    // What the screen shows beyond its labels and the round's progress (BoardRound), for its
    // bindings: the record news and the mistakes.
    Q_PROPERTY(bool newRecord READ newRecord NOTIFY stageChanged)
    Q_PROPERTY(bool firstRecord READ firstRecord NOTIFY stageChanged)
    Q_PROPERTY(QString beatenCorrect READ beatenCorrect NOTIFY stageChanged)
    Q_PROPERTY(QString beatenWrong READ beatenWrong NOTIFY stageChanged)
    Q_PROPERTY(QString beatenSeconds READ beatenSeconds NOTIFY stageChanged)
    Q_PROPERTY(MistakeReview* review READ review CONSTANT)
public:
    using BoardRound::BoardRound;
    ~Manager() override;

    // Every question bank holds this many questions, and every draw picks one of them.
    static constexpr int kQuestionPool = content::kQuestions;

    engine::Interstitial* adMan = nullptr;
    // The active question bank; the content fills it with the Finnish questions.
    QStringList kyssarit;
    QStringList kyssaritAF;
    QStringList kyssaritBG;
    QStringList kyssaritBN;
    QStringList kyssaritCA;
    QStringList kyssaritCS;
    QStringList kyssaritCY;
    QStringList kyssaritDA;
    QStringList kyssaritDE;
    QStringList kyssaritEL;
    QStringList kyssaritEN;
    QStringList kyssaritES;
    QStringList kyssaritET;
    QStringList kyssaritFR;
    QStringList kyssaritHI;
    QStringList kyssaritHR;
    QStringList kyssaritHU;
    QStringList kyssaritID;
    QStringList kyssaritIS;
    QStringList kyssaritIT;
    QStringList kyssaritJA;
    QStringList kyssaritKO;
    QStringList kyssaritLT;
    QStringList kyssaritLV;
    QStringList kyssaritNL;
    QStringList kyssaritNO;
    QStringList kyssaritPL;
    QStringList kyssaritPT;
    QStringList kyssaritRO;
    QStringList kyssaritRU;
    QStringList kyssaritSK;
    QStringList kyssaritSL;
    QStringList kyssaritSR;
    QStringList kyssaritSV;
    QStringList kyssaritTH;
    QStringList kyssaritTU;
    QStringList kyssaritUK;
    QStringList kyssaritVI;
    QStringList kyssaritZH;
    QStringList kyssaritZHTW;
    QList<int> vastaukset;

private:
    std::int32_t kysymyksia = 0;

public:
    std::int32_t kysymyksiaAlussa = 0;
    QObject* endScreen = nullptr;
    QObject* endBG = nullptr;
    QObject* oikeita = nullptr;
    QObject* vaaria = nullptr;
    QObject* aika = nullptr;
    QObject* kysymys = nullptr;
    QObject* metalli = nullptr;
    QObject* puolimetalli = nullptr;
    QObject* epametalli = nullptr;
    QObject* oikeitaTulos = nullptr;
    QObject* oikeitaEnnatys = nullptr;
    QObject* vaariaTulos = nullptr;
    QObject* vaariaEnnatys = nullptr;
    QObject* aikaTulos = nullptr;
    QObject* aikaEnnatys = nullptr;
    QObject* loppu = nullptr;
    QObject* tulos = nullptr;
    QObject* enkka = nullptr;
    QObject* uusi = nullptr;
    QObject* valikkoon = nullptr;
    QString lang;
    std::int32_t oikEnnatys = 0;
    std::int32_t vaarEnnatys = 0;
    std::int32_t timeEnnatys = 0;

    void create() override;
    void start() override;
    void frame(float deltaSeconds) override;
    // Until the clock's text next changes; for ever once the quiz has ended.
    double quietFor() const override;

    Q_INVOKABLE void arvoKysymys();
    Q_INVOKABLE void peliPaattyi();
    Q_INVOKABLE void uusiYritys();
    Q_INVOKABLE void takaisinValikkoon();
    // The leave button: back to the quiz menu with a click, storing nothing. Only while the
    // quiz runs: once the last answer is in, its results are a second away.
    Q_INVOKABLE void leaveQuiz();
    // The back key: from a mistake on the board to the results, from the results to the
    // quiz menu (as its button), from a running quiz out of it.
    Q_INVOKABLE void goBack();
    // The results' way to the board of what the player knows.
    Q_INVOKABLE void showKnowledge();

    // One handler per cell of the answer board.
    Q_INVOKABLE void vastaa1() { vastaa(1); }
    Q_INVOKABLE void vastaa2() { vastaa(2); }
    Q_INVOKABLE void vastaa3() { vastaa(3); }
    Q_INVOKABLE void vastaa4() { vastaa(4); }
    Q_INVOKABLE void vastaa5() { vastaa(5); }
    Q_INVOKABLE void vastaa6() { vastaa(6); }
    Q_INVOKABLE void vastaa7() { vastaa(7); }
    Q_INVOKABLE void vastaa8() { vastaa(8); }
    Q_INVOKABLE void vastaa9() { vastaa(9); }
    Q_INVOKABLE void vastaa10() { vastaa(10); }
    Q_INVOKABLE void vastaa11() { vastaa(11); }
    Q_INVOKABLE void vastaa12() { vastaa(12); }
    Q_INVOKABLE void vastaa13() { vastaa(13); }
    Q_INVOKABLE void vastaa14() { vastaa(14); }
    Q_INVOKABLE void vastaa15() { vastaa(15); }
    Q_INVOKABLE void vastaa16() { vastaa(16); }
    Q_INVOKABLE void vastaa17() { vastaa(17); }
    Q_INVOKABLE void vastaa18() { vastaa(18); }
    Q_INVOKABLE void vastaa19() { vastaa(19); }
    Q_INVOKABLE void vastaa20() { vastaa(20); }
    Q_INVOKABLE void vastaa21() { vastaa(21); }
    Q_INVOKABLE void vastaa22() { vastaa(22); }
    Q_INVOKABLE void vastaa23() { vastaa(23); }
    Q_INVOKABLE void vastaa24() { vastaa(24); }
    Q_INVOKABLE void vastaa25() { vastaa(25); }
    Q_INVOKABLE void vastaa26() { vastaa(26); }
    Q_INVOKABLE void vastaa27() { vastaa(27); }
    Q_INVOKABLE void vastaa28() { vastaa(28); }
    Q_INVOKABLE void vastaa29() { vastaa(29); }
    Q_INVOKABLE void vastaa30() { vastaa(30); }
    Q_INVOKABLE void vastaa31() { vastaa(31); }
    Q_INVOKABLE void vastaa32() { vastaa(32); }
    Q_INVOKABLE void vastaa33() { vastaa(33); }
    Q_INVOKABLE void vastaa34() { vastaa(34); }
    Q_INVOKABLE void vastaa35() { vastaa(35); }
    Q_INVOKABLE void vastaa36() { vastaa(36); }
    Q_INVOKABLE void vastaa37() { vastaa(37); }
    Q_INVOKABLE void vastaa38() { vastaa(38); }
    Q_INVOKABLE void vastaa39() { vastaa(39); }
    Q_INVOKABLE void vastaa40() { vastaa(40); }
    Q_INVOKABLE void vastaa41() { vastaa(41); }
    Q_INVOKABLE void vastaa42() { vastaa(42); }
    Q_INVOKABLE void vastaa43() { vastaa(43); }
    Q_INVOKABLE void vastaa44() { vastaa(44); }
    Q_INVOKABLE void vastaa45() { vastaa(45); }
    Q_INVOKABLE void vastaa46() { vastaa(46); }
    Q_INVOKABLE void vastaa47() { vastaa(47); }
    Q_INVOKABLE void vastaa48() { vastaa(48); }
    Q_INVOKABLE void vastaa49() { vastaa(49); }
    Q_INVOKABLE void vastaa50() { vastaa(50); }
    Q_INVOKABLE void vastaa51() { vastaa(51); }
    Q_INVOKABLE void vastaa52() { vastaa(52); }
    Q_INVOKABLE void vastaa53() { vastaa(53); }
    Q_INVOKABLE void vastaa54() { vastaa(54); }
    Q_INVOKABLE void vastaa55() { vastaa(55); }
    Q_INVOKABLE void vastaa56() { vastaa(56); }
    Q_INVOKABLE void vastaa57() { vastaa(57); }
    Q_INVOKABLE void vastaa58() { vastaa(58); }
    Q_INVOKABLE void vastaa59() { vastaa(59); }
    Q_INVOKABLE void vastaa60() { vastaa(60); }
    Q_INVOKABLE void vastaa61() { vastaa(61); }
    Q_INVOKABLE void vastaa62() { vastaa(62); }
    Q_INVOKABLE void vastaa63() { vastaa(63); }
    Q_INVOKABLE void vastaa64() { vastaa(64); }
    Q_INVOKABLE void vastaa65() { vastaa(65); }
    Q_INVOKABLE void vastaa66() { vastaa(66); }
    Q_INVOKABLE void vastaa67() { vastaa(67); }
    Q_INVOKABLE void vastaa68() { vastaa(68); }
    Q_INVOKABLE void vastaa69() { vastaa(69); }
    Q_INVOKABLE void vastaa70() { vastaa(70); }
    Q_INVOKABLE void vastaa71() { vastaa(71); }
    Q_INVOKABLE void vastaa72() { vastaa(72); }
    Q_INVOKABLE void vastaa73() { vastaa(73); }
    Q_INVOKABLE void vastaa74() { vastaa(74); }
    Q_INVOKABLE void vastaa75() { vastaa(75); }
    Q_INVOKABLE void vastaa76() { vastaa(76); }
    Q_INVOKABLE void vastaa77() { vastaa(77); }
    Q_INVOKABLE void vastaa78() { vastaa(78); }
    Q_INVOKABLE void vastaa79() { vastaa(79); }
    Q_INVOKABLE void vastaa80() { vastaa(80); }
    Q_INVOKABLE void vastaa81() { vastaa(81); }
    Q_INVOKABLE void vastaa82() { vastaa(82); }
    Q_INVOKABLE void vastaa83() { vastaa(83); }
    Q_INVOKABLE void vastaa84() { vastaa(84); }
    Q_INVOKABLE void vastaa85() { vastaa(85); }
    Q_INVOKABLE void vastaa86() { vastaa(86); }
    Q_INVOKABLE void vastaa87() { vastaa(87); }
    Q_INVOKABLE void vastaa88() { vastaa(88); }
    Q_INVOKABLE void vastaa89() { vastaa(89); }
    Q_INVOKABLE void vastaa90() { vastaa(90); }
    Q_INVOKABLE void vastaa91() { vastaa(91); }
    Q_INVOKABLE void vastaa92() { vastaa(92); }
    Q_INVOKABLE void vastaa93() { vastaa(93); }
    Q_INVOKABLE void vastaa94() { vastaa(94); }
    Q_INVOKABLE void vastaa95() { vastaa(95); }
    Q_INVOKABLE void vastaa96() { vastaa(96); }
    Q_INVOKABLE void vastaa97() { vastaa(97); }
    Q_INVOKABLE void vastaa98() { vastaa(98); }
    Q_INVOKABLE void vastaa99() { vastaa(99); }
    Q_INVOKABLE void vastaa100() { vastaa(100); }
    Q_INVOKABLE void vastaa101() { vastaa(101); }
    Q_INVOKABLE void vastaa102() { vastaa(102); }
    Q_INVOKABLE void vastaa103() { vastaa(103); }
    Q_INVOKABLE void vastaa104() { vastaa(104); }
    Q_INVOKABLE void vastaa105() { vastaa(105); }
    Q_INVOKABLE void vastaa106() { vastaa(106); }
    Q_INVOKABLE void vastaa107() { vastaa(107); }
    Q_INVOKABLE void vastaa108() { vastaa(108); }
    Q_INVOKABLE void vastaa109() { vastaa(109); }
    Q_INVOKABLE void vastaa110() { vastaa(110); }
    Q_INVOKABLE void vastaa111() { vastaa(111); }
    Q_INVOKABLE void vastaa112() { vastaa(112); }
    Q_INVOKABLE void vastaa113() { vastaa(113); }
    Q_INVOKABLE void vastaa114() { vastaa(114); }
    Q_INVOKABLE void vastaa115() { vastaa(115); }
    Q_INVOKABLE void vastaa116() { vastaa(116); }
    Q_INVOKABLE void vastaa117() { vastaa(117); }
    Q_INVOKABLE void vastaa118() { vastaa(118); }

    // Read-only views of the quiz state.
    std::int32_t remaining() const { return kysymyksia; }
    bool finished() const { return finish; }
    std::int32_t correct() const { return oik; }
    std::int32_t wrong() const { return vaar; }
    QString currentQuestion() const { return kyssari; }
    std::int32_t currentAnswer() const { return vastaus; }
    float elapsed() const { return time; }
    const QList<std::int32_t>& drawn() const { return kaytetyt; }

    // The last question stays after the end.
    int questionNumber() const override;
    int questionCount() const override { return kysymyksiaAlussa; }
    bool playing() const override { return !finish; }
    QString lastAnswerName() const override;
    // This quiz replaced the record; firstRecord when none was stored before, else the
    // beaten* texts are the record it replaced, written as the record row writes them.
    bool newRecord() const { return news_.newRecord; }
    bool firstRecord() const { return news_.newRecord && !news_.hadRecord; }
    QString beatenCorrect() const { return QString::number(news_.correct); }
    QString beatenWrong() const { return QString::number(news_.wrong); }
    QString beatenSeconds() const;
    QString lastAnswerSymbol() const override { return review_.symbolOf(lastAnswer()); }
    MistakeReview* review() { return &review_; }

private:
    friend class PauseSequence;

    // The content's catalog: kyssarit gets the Finnish bank and every kyssarit<CODE> its
    // language's bank.
    void takeContent(const GameContent& game) override;
    void vastaa(std::int32_t answer);
    void applyLanguage();
    std::unique_ptr<PauseSequence> pause();
    void showResults();
    // The quiz's answers go into the player's history once, when its results show; a quiz
    // left before its end stores nothing.
    void saveHistory();

    bool finish = false;
    std::int32_t oik = 0;
    std::int32_t vaar = 0;
    QString kyssari;
    std::int32_t vastaus = 0;
    float time = 0.0f;
    QList<std::int32_t> kaytetyt;

    struct RecordNews {
        bool hadRecord = false; // a record was stored when the quiz began
        bool newRecord = false;
        std::int32_t correct = 0, wrong = 0, seconds = 0;
    };
    RecordNews news_;
    QList<MistakeReview::Miss> misses_;
    QList<learning::Answer> answers_;
    MistakeReview review_{this};
};
