/*
 * Checks which typed characters the key filters keep, change or cancel, and where the focus goes
 * when keys or calls move it. The filters run bare over strings through Filtrar, and again
 * installed in line edits that get simulated keys. The focus tests build a window on the stack,
 * activate it and set a starting focus before pressing anything, since their results are read from
 * the focused widget. Siblings are created in the order Tab should visit them, because Qt's
 * default tab order follows construction.
 */
#include "framework/input/ComportamentoEntrada.h"
#include "framework/input/DataEmBranco.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The filter gets a copy of the character by reference and cancels it by making it null. A
// cancelled one is written as "·" so the result keeps the input's length and shows which position
// was dropped: "1-" through a filter refusing the minus gives "1·".
QString Filtrar(const std::function<void(QChar &)> &filtro, const QString &entrada)
{
    QString saida;
    for (QChar c : entrada) {
        filtro(c);
        saida += c.isNull() ? QStringLiteral("·") : QString(c);
    }
    return saida;
}

TEST(TratamentoTeclasTest, NormalizarTecla)
{
    // Both strings are read as UTF-8, so accented letters can be typed straight into the table.
    struct Caso {
        const char *entrada;
        const char *saida;   // "·" marks a cancelled key
    };
    // Control characters are written as hex escapes. Such an escape swallows any hex digits after
    // it, so a digit or a letter from a to f must not directly follow one. Note that ü becomes U
    // while ä, ë, ï and ö are cancelled.
    const Caso casos[] = {
        {"ãáàâÀÁÂÃ", "AAAAAAAA"}, {"çÇ", "CC"},       {"éêèÉÊÈ", "EEEEEE"}, {"íìîÍÌÎ", "IIIIII"},
        {"óòôõÓÒÔÕ", "OOOOOOOO"}, {"úùûüÚÙÛÜ", "UUUUUUUU"},
        {"äëïöÄËÏÖ", "········"},  // not converted, so dropped
        {"'^`~", "····"},           {"abz", "ABZ"},    {"AZ09 !}|@", "AZ09 !}|@"},
        {"§ªº", "§ªº"},            {"ñ€\x7f", "···"},
        {"\x03\x08\x09\x0a\x0d\x16\x1a", "\x03\x08\x09\x0a\x0d\x16\x1a"},
        {"\x01\x18\x1b", "···"},   // Ctrl+A, Ctrl+X, Esc
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Filtrar(NormalizarTecla, QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}

TEST(TratamentoTeclasTest, FiltrosPorTipoDeCampo)
{
    using namespace std::placeholders;
    // Filtrar takes a filter with one argument. Filters needing more, such as the current text or
    // a flag, are wrapped in a lambda that fixes the rest.
    struct Caso {
        const char *nome;
        std::function<void(QChar &)> filtro;
        const char *entrada;
        const char *saida;
    };
    // The text given to FiltrarTeclaValor is fixed for the whole row and does not grow with the
    // input. With an empty text, "1-.,x" therefore gives "1-,,·": the point turns into a comma,
    // and the comma after it passes too. With "12,5" as the text, the last flag decides whether
    // another comma is cancelled or let through.
    const Caso casos[] = {
        {"numérica", FiltrarTeclaNumerica, "12,3.a-\x08\x0d", "12,3···\x08\x0d"},
        {"letra", FiltrarTeclaLetra, "aZ1 ç\x08", "aZ···\x08"},
        {"sim/não maiúscula", [](QChar &c) { FiltrarTeclaSimNao(c, true); }, "sSnNx1", "SSNN··"},
        {"sim/não como digitado", [](QChar &c) { FiltrarTeclaSimNao(c, false); }, "sSnNx", "sSnN·"},
        {"documento", FiltrarTeclaDocumento, "12.345-6/ab ç", "12.345-6/AB··"},
        {"valor com menos", [](QChar &c) { FiltrarTeclaValor(c, QString(), true, false); }, "1-.,x", "1-,,·"},
        {"valor sem menos", [](QChar &c) { FiltrarTeclaValor(c, QString(), false, false); }, "1-", "1·"},
        {"valor já com vírgula", [](QChar &c) { FiltrarTeclaValor(c, QStringLiteral("12,5"), true, false); }, ",.9", "··9"},
        {"valor segunda vírgula", [](QChar &c) { FiltrarTeclaValor(c, QStringLiteral("12,5"), true, true); }, ",.", ",,"},
        {"lista de códigos", FiltrarTeclaListaCodigos, "1;2-3 ?a,\x03\x16\x1a\x09", "1;2-3 ?··\x03\x16\x1a\x09"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Filtrar(c.filtro, QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.nome;
}

TEST(TratamentoTeclasTest, RotinaDeTeclaNoControle)
{
    // The window is never shown: QTest sends the keys straight to the given edit, so no focus is
    // needed here.
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *doc = new QLineEdit(&janela);
    auto *num = new QLineEdit(&janela);
    l->addWidget(doc);
    l->addWidget(num);
    InstalarRotinaTecla(doc, FiltrarTeclaDocumento);
    InstalarRotinaTecla(num, FiltrarTeclaNumerica);
    // The space is cancelled and the letters are raised, so nine keys leave eight characters.
    QTest::keyClicks(doc, QStringLiteral("12.ab/c d"));
    EXPECT_EQ(doc->text(), QStringLiteral("12.AB/CD"));
    // The letter is dropped, leaving "12,5". Backspace must get through the numeric filter to take
    // off the 5.
    QTest::keyClicks(num, QStringLiteral("1a2,5"));
    QTest::keyClick(num, Qt::Key_Backspace);
    EXPECT_EQ(num->text(), QStringLiteral("12,"));
}

// Tab and Shift+Tab leave a control whatever its typing routine lets through.
TEST(TratamentoTeclasTest, TabSaiDeQualquerControleFiltrado)
{
    const std::function<void(QChar &)> filtros[] = {FiltrarTeclaNumerica, FiltrarTeclaLetra, FiltrarTeclaDocumento,
                                                     [](QChar &c) { FiltrarTeclaSimNao(c, true); }};
    for (const auto &filtro : filtros) {
        QWidget janela;
        auto *l = new QVBoxLayout(&janela);
        auto *antes = new QLineEdit(&janela);
        auto *filtrado = new QLineEdit(&janela);
        auto *depois = new QLineEdit(&janela);
        for (QLineEdit *e : {antes, filtrado, depois}) l->addWidget(e);
        InstalarRotinaTecla(filtrado, filtro);
        AtivarJanela(&janela);
        filtrado->setFocus();
        // Focus can arrive late after activation, and a Tab sent too early would start from the
        // wrong place.
        ASSERT_TRUE(QTest::qWaitFor([filtrado] { return filtrado->hasFocus(); }));
        QTest::keyClick(filtrado, Qt::Key_Tab);
        EXPECT_TRUE(depois->hasFocus());
        filtrado->setFocus();
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so plain Key_Tab with Shift
        // would not imitate it.
        QTest::keyClick(filtrado, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(antes->hasFocus());
        EXPECT_TRUE(filtrado->text().isEmpty());
    }
}

// A date edit showing its blank (no date) lets Tab and Shift+Tab leave it; a read-only one is
// passed by.
TEST(TratamentoTeclasTest, TabSaiDaDataEmBranco)
{
    // Installed before the date edit exists, so the Tab behaviour is tested together with the
    // general input behaviour.
    InstalarComportamentoEntrada();   // as in every window of the program
    for (const bool somenteLeitura : {false, true}) {
        QWidget janela;
        auto *l = new QVBoxLayout(&janela);
        auto *antes = new QLineEdit(&janela);
        auto *data = new QDateEdit(&janela);
        auto *depois = new QLineEdit(&janela);
        for (QWidget *w : {static_cast<QWidget *>(antes), static_cast<QWidget *>(data), static_cast<QWidget *>(depois)}) l->addWidget(w);
        data->setCalendarPopup(true);
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // QDateEdit shows the special text only while the date equals the minimum, so the minimum
        // date plays the part of "no date". The text is one space because an empty one turns the
        // feature off.
        data->setMinimumDate(QDate(1899, 12, 30));
        data->setSpecialValueText(QStringLiteral(" "));
        data->setDate(data->minimumDate());
        data->setReadOnly(somenteLeitura);
        TabSaiDaDataEmBranco(data);
        AtivarJanela(&janela);
        antes->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([antes] { return antes->hasFocus(); }));
        QTest::keyClick(antes, Qt::Key_Tab);
        // The same Tab press has two right outcomes: past the date when it is read-only, into it
        // when it can be edited. Either way the date must hold the focus before the next step
        // tests leaving it.
        if (somenteLeitura) {
            EXPECT_TRUE(depois->hasFocus()) << "the read-only date is passed by";
            data->setFocus(Qt::MouseFocusReason);   // a click still gets in
        } else {
            ASSERT_TRUE(data->hasFocus());
        }
        QTest::keyClick(data, Qt::Key_Tab);
        EXPECT_TRUE(depois->hasFocus()) << "read-only " << somenteLeitura;
        data->setFocus(Qt::TabFocusReason);
        QTest::keyClick(data, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(antes->hasFocus()) << "read-only " << somenteLeitura;
        // Passing through must not turn the blank into a real date.
        EXPECT_EQ(data->date(), data->minimumDate());
    }
}

// A date that is the window's only Tab stop still gives the focus up on one Tab: to the next
// control a click would focus (a read-only edit, a list's button), else to the window itself.
TEST(TratamentoTeclasTest, TabSaiDaDataQueEhAUnicaParada)
{
    InstalarComportamentoEntrada();
    struct Caso {
        const char *nome;
        bool comNomeSomenteLeitura;
    };
    // In the first case the read-only edit can take the focus though it is no Tab stop; in the
    // second the window is the only other widget.
    for (const Caso &caso : {Caso{"a read-only name beside it", true}, Caso{"nothing else", false}}) {
        QWidget janela;
        auto *l = new QVBoxLayout(&janela);
        QLineEdit *nome = nullptr;
        if (caso.comNomeSomenteLeitura) {
            nome = new QLineEdit(&janela);
            nome->setReadOnly(true);
            AjustarFocoTab(nome);
            l->addWidget(nome);
        }
        auto *data = new QDateEdit(QDate(2026, 12, 18), &janela);
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        l->addWidget(data);
        PrepararDigitacaoData(data);
        AtivarJanela(&janela);
        // The date holds a real value here, so leaving it on one Tab does not depend on the blank
        // display.
        data->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([data] { return data->hasFocus(); })) << caso.nome;
        QTest::keyClick(data, Qt::Key_Tab);
        EXPECT_FALSE(data->hasFocus()) << caso.nome;
        EXPECT_EQ(QApplication::focusWidget(), caso.comNomeSomenteLeitura ? static_cast<QWidget *>(nome) : &janela) << caso.nome;
        EXPECT_EQ(data->date(), QDate(2026, 12, 18)) << caso.nome;
    }
}

// Sent to a field after an action, the focus goes past it while it is read-only.
TEST(TratamentoTeclasTest, FocarControleOuProximoPassaOSomenteLeitura)
{
    // The editable pass guards the other side: an edit that can be typed in must get the focus
    // itself, not hand it on to preco.
    for (const bool somenteLeitura : {false, true}) {
        QWidget janela;
        auto *l = new QVBoxLayout(&janela);
        auto *busca = new QLineEdit(&janela);
        auto *descricao = new QLineEdit(&janela);
        auto *preco = new QLineEdit(&janela);
        for (QWidget *w : {busca, descricao, preco}) l->addWidget(w);
        descricao->setReadOnly(somenteLeitura);
        AjustarFocoTab(descricao);
        AjustarFocoTab(preco);
        AtivarJanela(&janela);
        busca->setFocus();
        FocarControleOuProximo(descricao);
        EXPECT_EQ(QApplication::focusWidget(), somenteLeitura ? preco : descricao) << "read-only " << somenteLeitura;
    }
}

TEST(TratamentoTeclasTest, SimularTeclasNoControleComFoco)
{
    // SimularTeclas is given no target and acts on the focused control, hence the activation and
    // setFocus before it.
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *ed = new QLineEdit(QStringLiteral("ABC"), &janela);
    l->addWidget(ed);
    AtivarJanela(&janela);
    ed->setFocus();
    ed->setCursorPosition(0);
    SimularTeclas(Qt::Key_End);
    EXPECT_EQ(ed->cursorPosition(), 3);
    SimularTeclas({Qt::Key_Shift, Qt::Key_Home});
    EXPECT_EQ(ed->cursorPosition(), 0);
    // Typing replaces a selection, so "XABC" instead of "X" also shows that the Shift press listed
    // before Home selected nothing.
    SimularTeclas(Qt::Key_X);
    EXPECT_EQ(ed->text(), QStringLiteral("XABC"));
}

TEST(TratamentoTeclasTest, FocarProximoControlePulaOsQueNaoRecebem)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *a = new QLineEdit(&janela);
    auto *desabilitado = new QLineEdit(&janela);
    auto *oculto = new QLineEdit(&janela);
    auto *b = new QLineEdit(&janela);
    for (QWidget *w : {a, desabilitado, oculto, b}) l->addWidget(w);
    desabilitado->setEnabled(false);
    // A child hidden explicitly stays hidden when its parent is shown, so it remains in the focus
    // chain as a control to be skipped.
    oculto->hide();
    AtivarJanela(&janela);
    a->setFocus();
    EXPECT_TRUE(FocarProximoControle(&janela));
    EXPECT_EQ(QApplication::focusWidget(), b);
    // Passing false walks backwards, from b to a over the same two controls.
    EXPECT_TRUE(FocarProximoControle(&janela, false));
    EXPECT_EQ(QApplication::focusWidget(), a);
}

} // namespace
