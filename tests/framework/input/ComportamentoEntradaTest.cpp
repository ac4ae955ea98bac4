// The program's one way of typing, in a small window as the system's windows are (a TFormBase,
// with and without key preview): date edits, Ctrl+A and the other editing commands, Tab and
// Enter past read-only edits and list buttons, Enter on a focused button, the cell editor of
// grids and the focus highlight. Everything typed and clicked as a user does, offscreen.
#include "framework/core/SinaisConectados.h"
#include "framework/forms/FormBase.h"
#include "framework/grid/EditorCelula.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/ComportamentoEntrada.h"
#include "framework/input/DataEmBranco.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/RotinaFoco.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TextoControle.h"
#include "framework/input/TratamentoTeclas.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/MouseJanela.h"

#include <QApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window of the system: its controls in a column, key preview as asked.
class JanelaEntrada : public TFormBase {
public:
    explicit JanelaEntrada(bool preview = false)
    {
        setObjectName(QStringLiteral("JanelaEntrada"));
        m_layout = new QVBoxLayout(corpo());
        definirKeyPreview(preview);
    }
    template <class T> T *add(T *w, const char *nome)
    {
        w->setParent(corpo());
        w->setObjectName(QLatin1String(nome));
        m_layout->addWidget(w);
        return w;
    }
    QLineEdit *edit(const char *nome, const QString &texto = {}) { return add(new QLineEdit(texto), nome); }
    QDateEdit *data(const char *nome, QDate valor)
    {
        auto *d = add(new QDateEdit(valor), nome);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    }

private:
    QVBoxLayout *m_layout;
};

QWidget *Foco() { return QApplication::focusWidget(); }

// Keys to the focused control, and what they queued (an editor's commit) done.
void Teclar(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(Foco(), k, m);
    QTest::qWait(0);
}

void Digitar(const QString &texto)
{
    for (QChar c : texto) QTest::keyClick(Foco(), c.toLatin1());
    QTest::qWait(0);
}

void Focar(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }));
}

void ClicarSecaoData(QDateTimeEdit *d, int caractere) { ClicarCaractereData(d, caractere); }

QString Data(const QDateTimeEdit *d) { return d->date().toString(QStringLiteral("dd/MM/yyyy")); }

// --- date edits ----------------------------------------------------------------------------

TEST(ComportamentoEntradaTest, JanelaInstalaOComportamento)
{
    JanelaEntrada janela;
    EXPECT_TRUE(ComportamentoEntradaInstalado());
    QDateEdit *d = janela.data("Data", QDate(2026, 3, 18));
    AtivarJanela(&janela);
    EXPECT_TRUE(DigitacaoDataPreparada(d));
    // a date added after the first show is prepared when it is shown
    auto *depois = new QDateEdit(janela.corpo());
    janela.corpo()->layout()->addWidget(depois);
    depois->show();
    EXPECT_TRUE(DigitacaoDataPreparada(depois));
}

// One Tab leaves a date, whatever it shows, with and without key preview; Shift+Tab goes back.
TEST(ComportamentoEntradaTest, TabSaiDaDataEmUmToque)
{
    struct Caso {
        const char *nome;
        bool preview;
        bool emBranco;
        bool comHora;
    };
    const Caso casos[] = {
        {"data", false, false, false},        {"data, key preview", true, false, false},
        {"data em branco", false, true, false}, {"data em branco, key preview", true, true, false},
        {"data e hora", false, false, true},
    };
    for (const Caso &c : casos) {
        JanelaEntrada janela(c.preview);
        QLineEdit *antes = janela.edit("Antes");
        QDateTimeEdit *d = c.comHora ? janela.add(new QDateTimeEdit(QDateTime(QDate(2026, 3, 18), QTime(10, 30))), "Data")
                                     : janela.data("Data", QDate(2026, 3, 18));
        if (c.comHora) d->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
        QLineEdit *depois = janela.edit("Depois");
        if (c.emBranco) {
            d->setMinimumDate(QDate(1899, 12, 30));
            d->setSpecialValueText(QStringLiteral(" "));
            d->setDate(d->minimumDate());
        }
        AtivarJanela(&janela);
        Focar(antes);
        Teclar(Qt::Key_Tab);
        ASSERT_EQ(Foco(), d) << c.nome;
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(Foco(), depois) << c.nome;
        Teclar(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(Foco(), d) << c.nome;
        Teclar(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Foco(), antes) << c.nome;
        // a click in the date, then Tab: out at once too
        ClicarSecaoData(d, 3);
        ASSERT_EQ(Foco(), d) << c.nome;
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(Foco(), depois) << c.nome;
    }
}

// Digits fill day, month and year in turn: from the day after a click anywhere (the whole date
// selected), from the section the arrows, Home or End chose.
TEST(ComportamentoEntradaTest, DigitosPreenchemDiaMesAno)
{
    struct Caso {
        const char *nome;
        int caractere;          // where the click falls (-1: Home, -2: End, -3: by Tab, -4: Ctrl+A,
                                // -5: Home then Right, -6: Right from the whole date)
        const char *digitos;
        const char *esperada;
        bool emBranco = false;
        bool preview = false;
    };
    const Caso casos[] = {
        {"clique no dia", 0, "01112026", "01/11/2026"},
        {"clique no segundo dígito do dia", 1, "01112026", "01/11/2026"},
        {"clique no dia, key preview", 1, "01112026", "01/11/2026", false, true},
        {"clique no mês", 4, "01122026", "01/12/2026"},
        {"clique no mês, key preview", 3, "01122026", "01/12/2026", false, true},
        {"clique no ano", 8, "15122026", "15/12/2026"},
        {"Home", -1, "01112026", "01/11/2026"},
        {"Home, key preview", -1, "30112026", "30/11/2026", false, true},
        {"pelo Tab", -3, "05072025", "05/07/2025"},
        {"Home e a seta para o mês", -5, "122027", "18/12/2027"},
        {"a seta da data inteira para o ano", -6, "1999", "18/03/1999"},
        {"End", -2, "2030", "18/03/2030"},
        {"dia de um dígito que não pode ter outro", 0, "5", "05/03/2026"},
        {"mês de um dígito que não pode ter outro", -5, "3", "18/03/2026"},
        {"dia 4 e mês 7 sem zeros", 0, "472026", "04/07/2026"},
        {"dia além do mês espera o mês", 0, "31012026", "31/01/2026"},
        {"31 em fevereiro fica no último dia", 0, "3102", "28/02/2026"},
        {"o dia desejado volta com o ano bissexto", 0, "31022028", "29/02/2028"},
        {"data em branco começa de hoje", 0, "01112026", "01/11/2026", true},
        {"data em branco pelo Home", -1, "15082026", "15/08/2026", true},
        {"Ctrl+A seleciona a data inteira", -4, "01112026", "01/11/2026"},
    };
    for (const Caso &c : casos) {
        JanelaEntrada janela(c.preview);
        QLineEdit *antes = janela.edit("Antes");
        QDateEdit *d = janela.data("Data", QDate(2026, 3, 18));
        janela.edit("Depois");
        if (c.emBranco) {
            d->setMinimumDate(QDate(1899, 12, 30));
            d->setSpecialValueText(QStringLiteral(" "));
            d->setDate(d->minimumDate());
        }
        AtivarJanela(&janela);
        if (c.caractere >= 0) {
            ClicarSecaoData(d, c.emBranco ? 0 : c.caractere);
        } else if (c.caractere == -3) {
            Focar(antes);
            Teclar(Qt::Key_Tab);
        } else if (c.caractere == -4) {
            ClicarSecaoData(d, 8);
            Teclar(Qt::Key_A, Qt::ControlModifier);
        } else if (c.caractere == -5) {
            ClicarSecaoData(d, 8);
            Teclar(Qt::Key_Home);
            Teclar(Qt::Key_Right);
        } else if (c.caractere == -6) {
            ClicarSecaoData(d, 0);
            Teclar(Qt::Key_Right);
        } else {
            ClicarSecaoData(d, 3);
            Teclar(c.caractere == -1 ? Qt::Key_Home : Qt::Key_End);
        }
        ASSERT_EQ(Foco(), d) << c.nome;
        Digitar(QString::fromLatin1(c.digitos));
        EXPECT_EQ(Data(d), QString::fromLatin1(c.esperada)) << c.nome;
    }
}

// A click anywhere selects the whole date; the arrows then choose a section, one at a time.
TEST(ComportamentoEntradaTest, CliqueSelecionaADataInteira)
{
    JanelaEntrada janela;
    QDateEdit *d = janela.data("Data", QDate(2026, 3, 18));
    AtivarJanela(&janela);
    auto *e = d->findChild<QLineEdit *>();
    for (int caractere : {1, 3, 4, 6, 9, 0}) {
        ClicarSecaoData(d, caractere);
        EXPECT_EQ(e->selectedText(), QStringLiteral("18/03/2026")) << caractere;
    }
    const struct {
        Qt::Key tecla;
        const char *selecao;
    } setas[] = {{Qt::Key_Left, "18"}, {Qt::Key_Right, "03"}, {Qt::Key_Right, "2026"}, {Qt::Key_Right, "2026"},
                 {Qt::Key_Left, "03"}, {Qt::Key_Left, "18"}, {Qt::Key_Left, "18"}, {Qt::Key_End, "2026"}};
    for (const auto &s : setas) {
        Teclar(s.tecla);
        EXPECT_EQ(e->selectedText(), QString::fromLatin1(s.selecao)) << s.selecao;
    }
}

// A date edit of each kind, clicked on each section or past its text: 01122026 gives
// 01/12/2026; 01121220, a year before the edit's least date, is refused with a warning and the
// date stays as it was (never 14/09/1752, never the year clamped).
TEST(ComportamentoEntradaTest, DataDigitadaAposCliqueEmCadaSecao)
{
    struct Edicao {
        const char *nome;
        std::function<QDateTimeEdit *(JanelaEntrada &)> criar;
    };
    const Edicao edicoes[] = {
        {"data", [](JanelaEntrada &j) -> QDateTimeEdit * { return j.data("Data", QDate(2026, 9, 14)); }},
        {"data desde 1900",
         [](JanelaEntrada &j) -> QDateTimeEdit * {
             QDateEdit *d = j.data("Data", QDate(2026, 9, 14));
             d->setMinimumDate(QDate(1900, 1, 1));
             return d;
         }},
        {"data com calendário",
         [](JanelaEntrada &j) -> QDateTimeEdit * {
             QDateEdit *d = j.data("Data", QDate(2026, 9, 14));
             d->setCalendarPopup(true);
             return d;
         }},
        {"data e hora",
         [](JanelaEntrada &j) -> QDateTimeEdit * {
             auto *d = j.add(new QDateTimeEdit(QDateTime(QDate(2026, 9, 14), QTime(10, 30))), "Data");
             d->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
             return d;
         }},
    };
    const struct {
        const char *secao;
        int caractere;
    } secoes[] = {{"dia", 0}, {"mês", 4}, {"ano", 7}, {"além do texto", -1}};
    auto &resp = RespondedorDialogos::instancia();
    for (const Edicao &e : edicoes)
        for (const auto &s : secoes) {
            const std::string nome = std::string(e.nome) + ", clique no " + s.secao;
            JanelaEntrada janela(true);
            QDateTimeEdit *d = e.criar(janela);
            janela.edit("Depois");
            AtivarJanela(&janela);
            resp.limpar();
            auto clicar = [d, &s] {
                QLineEdit *texto = d->findChild<QLineEdit *>();
                if (s.caractere >= 0) ClicarSecaoData(d, s.caractere);
                else CliqueComoUsuario(texto, QPoint(texto->width() - 4, texto->height() / 2));   // in the edit, after the text
            };
            clicar();
            ASSERT_EQ(Foco(), d) << nome;
            Digitar(QStringLiteral("01122026"));
            EXPECT_EQ(Data(d), QStringLiteral("01/12/2026")) << nome;
            EXPECT_TRUE(resp.textos().isEmpty()) << nome;
            const QDateTime antes = d->dateTime();
            clicar();
            resp.responder(QStringLiteral("OK"));
            Digitar(QStringLiteral("01121220"));
            EXPECT_EQ(d->dateTime(), antes) << nome;
            ASSERT_EQ(resp.textos().size(), 1) << nome;
            EXPECT_TRUE(resp.textos().first().contains(QStringLiteral("Data inválida: 01/12/1220"))) << nome << ": " << resp.textos().first().toStdString();
            // typed again, the date is taken (offscreen, no window is activated again when a
            // message closes)
            QApplication::setActiveWindow(&janela);
            ASSERT_EQ(Foco(), d) << nome;
            Digitar(QStringLiteral("15122026"));
            EXPECT_EQ(Data(d), QStringLiteral("15/12/2026")) << nome;
            resp.limpar();
        }
}

// Typing the date, then Tab, then the next date as 402's and 30406's users do: each value in
// its own field.
TEST(ComportamentoEntradaTest, DuasDatasSeguidas)
{
    JanelaEntrada janela(true);
    QDateEdit *inicio = janela.data("Inicio", QDate(2026, 3, 18));
    QDateEdit *fim = janela.data("Fim", QDate(2026, 3, 18));
    QLineEdit *valor = janela.edit("Valor");
    AtivarJanela(&janela);
    ClicarSecaoData(inicio, 4);
    Digitar(QStringLiteral("01112026"));
    Teclar(Qt::Key_Tab);
    ASSERT_EQ(Foco(), fim);
    Digitar(QStringLiteral("30112026"));
    Teclar(Qt::Key_Tab);
    ASSERT_EQ(Foco(), valor);
    Digitar(QStringLiteral("600,00"));
    EXPECT_EQ(Data(inicio), QStringLiteral("01/11/2026"));
    EXPECT_EQ(Data(fim), QStringLiteral("30/11/2026"));
    EXPECT_EQ(valor->text(), QStringLiteral("600,00"));
}

TEST(ComportamentoEntradaTest, HoraDigitadaPorSecoes)
{
    JanelaEntrada janela;
    QLineEdit *antes = janela.edit("Antes");
    auto *hora = janela.add(new QTimeEdit(QTime(8, 0)), "Hora");
    hora->setDisplayFormat(QStringLiteral("HH:mm"));
    auto *dataHora = janela.add(new QDateTimeEdit(QDateTime(QDate(2026, 3, 18), QTime(8, 0))), "DataHora");
    dataHora->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
    AtivarJanela(&janela);
    Focar(antes);
    Teclar(Qt::Key_Tab);
    ASSERT_EQ(Foco(), hora);
    Digitar(QStringLiteral("0930"));
    EXPECT_EQ(hora->time(), QTime(9, 30));
    Teclar(Qt::Key_Tab);
    ASSERT_EQ(Foco(), dataHora);
    Digitar(QStringLiteral("011120261745"));
    EXPECT_EQ(dataHora->dateTime(), QDateTime(QDate(2026, 11, 1), QTime(17, 45)));
}

// A read-only date takes no digits, and Tab passes it by.
TEST(ComportamentoEntradaTest, DataSomenteLeitura)
{
    JanelaEntrada janela;
    QLineEdit *antes = janela.edit("Antes");
    QDateEdit *d = janela.data("Data", QDate(2026, 3, 18));
    QLineEdit *depois = janela.edit("Depois");
    d->setReadOnly(true);
    AtivarJanela(&janela);
    Focar(antes);
    Teclar(Qt::Key_Tab);
    EXPECT_EQ(Foco(), depois);
    ClicarSecaoData(d, 0);
    ASSERT_EQ(Foco(), d);
    Digitar(QStringLiteral("01112026"));
    EXPECT_EQ(Data(d), QStringLiteral("18/03/2026"));
    d->setReadOnly(false);
    Focar(antes);
    Teclar(Qt::Key_Tab);
    EXPECT_EQ(Foco(), d);
}

// --- amounts -------------------------------------------------------------------------------

// A click after the value of an amount and 150 give 150, whether the edit is an amount of
// TCompCtrl (shown or empty) or a plain edit showing an amount; a click in the field that has
// the focus places the cursor; an amount of two decimals refuses a third; other texts keep the
// click where it falls.
TEST(ComportamentoEntradaTest, CliqueNoValorSelecionaOValor)
{
    struct Caso {
        const char *nome;
        const char *texto;
        int casas;              // -1: a plain edit, no TCompCtrl
        const char *digitado;
        const char *esperado;
    };
    const Caso casos[] = {
        {"valor do TCompCtrl", "0,00", 2, "150", "150"},
        {"valor do TCompCtrl com milhar", "1.234,56", 2, "150", "150"},
        {"valor do TCompCtrl vazio", "", 2, "150", "150"},
        {"edit comum mostrando valor", "0,00", -1, "150", "150"},
        {"edit comum mostrando negativo", "-2,5", -1, "7", "7"},
        {"edit comum com texto", "ARROZ", -1, "X", "ARROZX"},
        {"edit comum com código", "150", -1, "2", "1502"},
    };
    for (const Caso &c : casos) {
        for (const bool preview : {false, true}) {
            JanelaEntrada janela(preview);
            janela.edit("Antes");
            QLineEdit *e = janela.edit("Valor", QString::fromUtf8(c.texto));
            if (c.casas >= 0) TCompCtrl::Create(e)->SomenteValorDecimal(c.casas);
            AtivarJanela(&janela);
            CliqueComoUsuario(e, QPoint(e->width() - 4, e->height() / 2));
            ASSERT_EQ(Foco(), e) << c.nome;
            Digitar(QString::fromLatin1(c.digitado));
            EXPECT_EQ(e->text(), QString::fromLatin1(c.esperado)) << c.nome << " " << preview;
        }
    }
    // in the field already, the click places the cursor: after 150,00 a third decimal is refused
    JanelaEntrada janela;
    janela.edit("Antes");
    QLineEdit *e = janela.edit("Valor", QStringLiteral("0,00"));
    TCompCtrl::Create(e)->SomenteValorDecimal(2);
    AtivarJanela(&janela);
    CliqueComoUsuario(e, QPoint(e->width() - 4, e->height() / 2));
    Digitar(QStringLiteral("150,00"));
    CliqueComoUsuario(e, QPoint(e->width() - 4, e->height() / 2));
    Digitar(QStringLiteral("5"));
    EXPECT_EQ(e->text(), QStringLiteral("150,00"));
    Teclar(Qt::Key_Backspace);
    Digitar(QStringLiteral("5"));
    EXPECT_EQ(e->text(), QStringLiteral("150,05"));
}

// --- Ctrl+A and the editing commands --------------------------------------------------------

// In every kind of filtered edit, Ctrl+A then typing replaces the text; Ctrl+A, Ctrl+X empties.
TEST(ComportamentoEntradaTest, CtrlAEntaoDigitarSubstitui)
{
    struct Caso {
        const char *nome;
        std::function<void(QLineEdit *)> preparar;
        bool preview;
        const char *inicial;
        const char *digitado;
        const char *esperado;
    };
    const auto rotina = [](RotinaTecla r) { return [r](QLineEdit *e) { InstalarRotinaTecla(e, r); }; };
    const Caso casos[] = {
        {"valor decimal (TCompCtrl)", [](QLineEdit *e) { TCompCtrl::Create(e)->SomenteValorDecimal(); }, false, "0,00", "600,00", "600,00"},
        {"valor decimal, key preview", [](QLineEdit *e) { TCompCtrl::Create(e)->SomenteValorDecimal(); }, true, "0,00", "600,00", "600,00"},
        {"vírgula com o texto selecionado", [](QLineEdit *e) { TCompCtrl::Create(e)->SomenteValorDecimal(); }, false, "0,00", ",5", ",5"},
        {"somente números (TCompCtrl)", [](QLineEdit *e) { TCompCtrl::Create(e)->SomenteNumeros(); }, false, "90001", "90104", "90104"},
        {"código com filtro numérico", rotina(FiltrarTeclaNumerica), true, "90001", "90104", "90104"},
        {"maiúsculas (NormalizarTecla)", rotina(NormalizarTecla), false, "ABC", "xyz", "XYZ"},
        {"documento", rotina(FiltrarTeclaDocumento), false, "12.345", "9/a", "9/A"},
        {"lista de códigos", rotina(FiltrarTeclaListaCodigos), false, "1;2", "3", "3"},
        {"sem rotina, key preview", [](QLineEdit *) {}, true, "abc", "d", "D"},
    };
    for (const Caso &c : casos) {
        JanelaEntrada janela(c.preview);
        QLineEdit *e = janela.edit("Campo", QString::fromUtf8(c.inicial));
        janela.edit("Outro");
        c.preparar(e);
        AtivarJanela(&janela);
        CliqueComoUsuario(e);
        ASSERT_EQ(Foco(), e) << c.nome;
        Teclar(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(e->selectedText(), QString::fromUtf8(c.inicial)) << c.nome;
        Digitar(QString::fromUtf8(c.digitado));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.esperado)) << c.nome;
        Teclar(Qt::Key_A, Qt::ControlModifier);
        Teclar(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(e->text(), QString()) << c.nome << " (Ctrl+X)";
    }
}

TEST(ComportamentoEntradaTest, ComandosDeEdicaoNaoSaoDigitacao)
{
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        bool comando;
    } casos[] = {{Qt::Key_A, Qt::ControlModifier, true},   {Qt::Key_C, Qt::ControlModifier, true},
                 {Qt::Key_X, Qt::ControlModifier, true},   {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, true},
                 {Qt::Key_V, Qt::ControlModifier, false},  {Qt::Key_Z, Qt::ControlModifier, false},
                 {Qt::Key_A, Qt::NoModifier, false},       {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, false}};
    for (const auto &c : casos) {
        QKeyEvent ev(QEvent::KeyPress, c.tecla, c.mods, QString());
        EXPECT_EQ(EhComandoEdicao(&ev), c.comando) << c.tecla << " " << int(c.mods);
    }
}

// --- Tab and Enter past read-only edits and list buttons ------------------------------------

// A code, its list button, its read-only name, then the next code: Tab, Shift+Tab and Enter
// go from code to code, with and without key preview.
TEST(ComportamentoEntradaTest, TabEEnterPulamSomenteLeituraEBotoesDeLista)
{
    for (const bool preview : {false, true}) {
        JanelaEntrada janela(preview);
        QLineEdit *origem = janela.edit("EditOrigem");
        auto *lista = janela.add(new QToolButton, "bbOrigem");
        lista->setText(QStringLiteral("..."));
        auto *reticencias = janela.add(new QPushButton(QStringLiteral("...")), "bbOrigem2");
        auto *declarado = janela.add(new QPushButton(QStringLiteral("Codigo")), "bbCodigo");
        DeclararBotaoLista(declarado);
        QLineEdit *nome = janela.edit("EditOrigemDes", QStringLiteral("MATRIZ"));
        nome->setReadOnly(true);
        QLineEdit *destino = janela.edit("EditDestino");
        auto *ok = janela.add(new QPushButton(QStringLiteral("OK")), "bbOK");
        AtivarJanela(&janela);
        Focar(origem);
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(Foco(), destino) << "Tab, preview " << preview;
        Teclar(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Foco(), origem) << "Shift+Tab, preview " << preview;
        Teclar(Qt::Key_Return);
        EXPECT_EQ(Foco(), destino) << "Enter, preview " << preview;
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(Foco(), ok) << "a push button keeps its Tab, preview " << preview;
        for (QWidget *w : {static_cast<QWidget *>(lista), static_cast<QWidget *>(reticencias), static_cast<QWidget *>(declarado),
                           static_cast<QWidget *>(nome)})
            EXPECT_TRUE(PuladoPeloTab(w)) << w->objectName().toStdString();
        // a click on a list button leaves the focus in the code (its exit runs no list first)
        for (QAbstractButton *b : {static_cast<QAbstractButton *>(lista), static_cast<QAbstractButton *>(reticencias),
                                   static_cast<QAbstractButton *>(declarado)}) {
            int cliques = 0;
            const QMetaObject::Connection c = QObject::connect(b, &QAbstractButton::clicked, [&cliques] { ++cliques; });
            Focar(origem);
            CliqueComoUsuario(b);
            EXPECT_EQ(cliques, 1) << b->objectName().toStdString();
            EXPECT_EQ(Foco(), origem) << b->objectName().toStdString() << ", preview " << preview;
            QObject::disconnect(c);
        }
        // the name becomes editable: Tab stops there again; read-only once more, passed again
        nome->setReadOnly(false);
        Focar(origem);
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(Foco(), nome) << "editable again, preview " << preview;
        nome->setReadOnly(true);
        Focar(origem);
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(Foco(), destino) << "read-only again, preview " << preview;
        // a click still gives the read-only name the focus (to copy from it)
        CliqueComoUsuario(nome);
        EXPECT_EQ(Foco(), nome);
    }
}

// A long name written into a narrow read-only edit shows its start, whether the window sets it
// directly or through DefinirTextoControle, and again after a second name; an editable edit
// being typed in keeps its cursor at the end of what is typed.
TEST(ComportamentoEntradaTest, NomeSomenteLeituraMostraOInicio)
{
    JanelaEntrada janela;
    QLineEdit *codigo = janela.edit("EditCodigo");
    QLineEdit *nome = janela.edit("EditNome");
    nome->setReadOnly(true);
    nome->setMaximumWidth(80);
    AtivarJanela(&janela);
    const QString longo = QStringLiteral("DISTRIBUIDORA DEMONSTRACAO LTDA");
    const std::function<void(const QString &)> escritas[] = {[nome](const QString &t) { nome->setText(t); },
                                                             [nome](const QString &t) { DefinirTextoControle(nome, t); }};
    for (const auto &escrever : escritas) {
        Focar(codigo);
        escrever(longo);
        QTest::qWait(0);   // drawn
        EXPECT_FALSE(TextoCabe(nome)) << "the name is longer than the edit";
        EXPECT_EQ(nome->cursorPosition(), 0);
        escrever(QStringLiteral("BOLETO BANCARIO DE COBRANCA SIMPLES"));
        QTest::qWait(0);
        EXPECT_EQ(nome->cursorPosition(), 0);
    }
    // no change handler is added: a lookup bound later still sees none of the window's
    EXPECT_FALSE(SinalConectado(nome, SIGNAL(textChanged(QString))));
    EXPECT_FALSE(SinalConectado(codigo, SIGNAL(textChanged(QString))));
    Focar(codigo);
    QTest::keyClicks(codigo, QStringLiteral("123"));
    EXPECT_EQ(codigo->cursorPosition(), 3);
}

// A window that sets a focus policy of its own keeps it.
TEST(ComportamentoEntradaTest, PoliticaDaJanelaPrevalece)
{
    JanelaEntrada janela;
    QLineEdit *e = janela.edit("EditNome");
    e->setReadOnly(true);
    auto *b = janela.add(new QToolButton, "bbGrava");
    b->setFocusPolicy(Qt::StrongFocus);   // the window wants this tool button in the tab chain
    AtivarJanela(&janela);
    EXPECT_FALSE(e->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(e->focusPolicy() & Qt::ClickFocus);
    e->setFocusPolicy(Qt::NoFocus);
    e->setReadOnly(false);
    EXPECT_EQ(e->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(PuladoPeloTab(b));
    // a read-only memo (a message's text) stays a Tab stop
    auto *memo = janela.add(new QPlainTextEdit(QStringLiteral("texto")), "Memo1");
    memo->setReadOnly(true);
    memo->show();
    EXPECT_TRUE(memo->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(PuladoPeloTab(memo));
}

// --- Return on a focused button -------------------------------------------------------------

TEST(ComportamentoEntradaTest, EnterNoBotaoFocadoEhOClique)
{
    for (const bool preview : {false, true}) {
        JanelaEntrada janela(preview);
        QLineEdit *valor = janela.edit("EditValor");
        auto *incluir = janela.add(new QPushButton(QStringLiteral("Incluir")), "bbIncluir");
        QLineEdit *depois = janela.edit("EditDepois");
        int cliques = 0;
        QObject::connect(incluir, &QPushButton::clicked, &janela, [&cliques] { ++cliques; });
        AtivarJanela(&janela);
        Focar(valor);
        Teclar(Qt::Key_Tab);
        ASSERT_EQ(Foco(), incluir);
        Teclar(Qt::Key_Return);
        EXPECT_EQ(cliques, 1) << "preview " << preview;
        EXPECT_EQ(Foco(), incluir) << "preview " << preview;
        Teclar(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(cliques, 2) << "keypad Enter, preview " << preview;
        // Enter in an edit still moves on
        Focar(valor);
        Teclar(Qt::Key_Return);
        EXPECT_EQ(Foco(), incluir) << "preview " << preview;
        EXPECT_EQ(cliques, 2);
        incluir->setEnabled(false);
        Focar(valor);
        Teclar(Qt::Key_Return);
        EXPECT_EQ(Foco(), depois) << "a disabled button is passed by, preview " << preview;
    }
}

// A dialog that leaves Enter to the framework's routine: the focused button takes it too.
TEST(ComportamentoEntradaTest, EnterNoBotaoDeDialogo)
{
    class Dialogo : public QDialog {
    public:
        Dialogo()
        {
            auto *l = new QVBoxLayout(this);
            quantidade = new QLineEdit(this);
            incluir = new QPushButton(QStringLiteral("Incluir"), this);
            incluir->setAutoDefault(false);
            l->addWidget(quantidade);
            l->addWidget(incluir);
        }
        QLineEdit *quantidade;
        QPushButton *incluir;

    protected:
        void keyPressEvent(QKeyEvent *e) override
        {
            if (!EhTeclaEnter(e)) return QDialog::keyPressEvent(e);
            QChar t(Tecla::Enter);
            TratarTeclaEnterForm(this, t);
        }
    };
    JanelaEntrada janela;   // the program's windows are made first
    Dialogo d;
    int cliques = 0;
    QObject::connect(d.incluir, &QPushButton::clicked, &d, [&cliques] { ++cliques; });
    QWidget *focoAposEnter = nullptr;
    int cliquesAposEnter = -1;
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responderCom([&](QWidget *) {
        Focar(d.quantidade);
        Teclar(Qt::Key_Return);
        focoAposEnter = Foco();
        cliquesAposEnter = cliques;
        Teclar(Qt::Key_Return);
        d.accept();
    });
    d.exec();
    EXPECT_EQ(focoAposEnter, d.incluir);
    EXPECT_EQ(cliquesAposEnter, 0);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// --- the grid's cell editor -----------------------------------------------------------------

QTableWidget *GradeValores(JanelaEntrada &janela, const QStringList &valores, QAbstractItemView::EditTriggers gatilhos)
{
    auto *g = janela.add(new QTableWidget(int(valores.size()), 2), "GradeValores");
    g->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Qtde")});
    for (int l = 0; l < valores.size(); ++l) {
        g->setItem(l, 0, new QTableWidgetItem(QStringLiteral("ARROZ")));
        g->setItem(l, 1, new QTableWidgetItem(valores[l]));
    }
    g->setEditTriggers(gatilhos);
    return g;
}

QWidget *EditorAberto(QTableWidget *g) { return g->viewport()->findChild<QLineEdit *>(); }

// Double click, 5, Return stores 5 whatever opens the editor and whichever delegate paints.
TEST(ComportamentoEntradaTest, CelulaAbertaComTudoSelecionado)
{
    class Pintor : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
    };
    struct Caso {
        const char *nome;
        QAbstractItemView::EditTriggers gatilhos;
        int delegado;   // 0 Qt's, 1 the framework's, 2 a painter of the window
        bool preview;
    };
    const Caso casos[] = {
        {"todos os gatilhos, delegado do Qt", QAbstractItemView::AllEditTriggers, 0, false},
        {"todos os gatilhos, editor da grade", QAbstractItemView::AllEditTriggers, 1, false},
        {"todos os gatilhos, pintor", QAbstractItemView::AllEditTriggers, 2, true},
        {"clique na selecionada", QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked, 1, true},
        {"duplo clique", QAbstractItemView::DoubleClicked, 1, false},
    };
    for (const Caso &c : casos) {
        JanelaEntrada janela(c.preview);
        QTableWidget *g = GradeValores(janela, {QStringLiteral("0,00"), QStringLiteral("20,00")}, c.gatilhos);
        if (c.delegado == 1) UsarEditorCelula(g)->definirColunaNumerica(1);
        if (c.delegado == 2) g->setItemDelegate(new Pintor(g));
        AtivarJanela(&janela);
        g->setCurrentCell(1, 0);
        for (int linha : {0, 1}) {
            DuploCliqueComoUsuario(g->viewport(), g->visualItemRect(g->item(linha, 1)).center());
            auto *editor = qobject_cast<QLineEdit *>(EditorAberto(g));
            ASSERT_TRUE(editor) << c.nome;
            EXPECT_EQ(editor->selectedText(), g->item(linha, 1)->text()) << c.nome;
            Digitar(linha == 0 ? QStringLiteral("5") : QStringLiteral("30"));
            Teclar(Qt::Key_Return);
            EXPECT_EQ(g->item(linha, 1)->text(), linha == 0 ? QStringLiteral("5") : QStringLiteral("30")) << c.nome;
        }
    }
}

// The cashier's documents: Doc/Cheque, Cód.Ban, the bank's read-only name, Agência, C.Corr.
QTableWidget *GradeCheques(JanelaEntrada &janela)
{
    auto *g = janela.add(new QTableWidget(2, 5), "GradeCheques");
    g->setHorizontalHeaderLabels({QStringLiteral("Doc/Cheque"), QStringLiteral("Cód.Ban"), QStringLiteral("Banco"), QStringLiteral("Agência"),
                                  QStringLiteral("C.Corr")});
    for (int l = 0; l < 2; ++l)
        for (int c = 0; c < 5; ++c) {
            auto *item = new QTableWidgetItem(c == 2 ? QStringLiteral("BRADESCO") : QString());
            if (c == 2) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            g->setItem(l, c, item);
        }
    return g;
}

QString Celula(const QTableWidget *g) { return QStringLiteral("%1,%2").arg(g->currentRow()).arg(g->currentColumn()); }

// Tab, Enter and Shift+Tab in an editable grid go to the next (previous) editable column,
// whether a cell is being edited or not, with and without key preview: the cheque's agency and
// account land in their own columns, never in the bank's read-only name.
TEST(ComportamentoEntradaTest, GradeAvancaPelasColunasEditaveis)
{
    for (const bool preview : {false, true}) {
        JanelaEntrada janela(preview);
        QTableWidget *g = GradeCheques(janela);
        QLineEdit *depois = janela.edit("Depois");
        AtivarJanela(&janela);
        DuploCliqueComoUsuario(g->viewport(), g->visualItemRect(g->item(0, 0)).center());
        ASSERT_TRUE(EditorAberto(g)) << preview;
        QStringList caminho;
        for (const char *texto : {"001235", "237", "0001", "12345"}) {
            Digitar(QString::fromLatin1(texto));
            Teclar(Qt::Key_Tab);
            caminho << Celula(g);
        }
        EXPECT_EQ(caminho, (QStringList{"0,1", "0,3", "0,4", "1,0"})) << preview;
        EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("001235")) << preview;
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("237")) << preview;
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("BRADESCO")) << preview;
        EXPECT_EQ(g->item(0, 3)->text(), QStringLiteral("0001")) << preview;
        EXPECT_EQ(g->item(0, 4)->text(), QStringLiteral("12345")) << preview;
        // Shift+Tab back, past the name
        caminho.clear();
        for (int i = 0; i < 3; ++i) {
            Teclar(Qt::Key_Backtab, Qt::ShiftModifier);
            caminho << Celula(g);
        }
        EXPECT_EQ(caminho, (QStringList{"0,4", "0,3", "0,1"})) << preview;
        // Enter, from the cell being edited and then with none: the same columns; a key typed
        // lands in the cell reached
        caminho.clear();
        for (int i = 0; i < 3; ++i) {
            Teclar(Qt::Key_Return);
            caminho << Celula(g);
        }
        EXPECT_EQ(caminho, (QStringList{"0,3", "0,4", "1,0"})) << preview;
        Teclar(Qt::Key_Return);
        Digitar(QStringLiteral("341"));
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("341")) << preview;
        EXPECT_EQ(Celula(g), QStringLiteral("1,3")) << preview;
        // Tab past the last editable cell leaves the grid, the cell's text taken
        Teclar(Qt::Key_Tab);
        Digitar(QStringLiteral("999"));
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(g->item(1, 4)->text(), QStringLiteral("999")) << preview;
        EXPECT_EQ(Foco(), depois) << preview;
    }
}

// A grid that opens no editor, and a row without an editable column, keep Qt's own keys.
TEST(ComportamentoEntradaTest, GradeSomenteLeituraFicaComAsTeclasDoQt)
{
    JanelaEntrada janela;
    QTableWidget *g = GradeCheques(janela);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AtivarJanela(&janela);
    g->setFocus();
    g->setCurrentCell(0, 1);
    Teclar(Qt::Key_Tab);
    EXPECT_EQ(Celula(g), QStringLiteral("0,2"));   // Qt's next cell, read-only or not
}

// A cell opened by a key starts from that key; Ctrl+A in an open cell selects all.
TEST(ComportamentoEntradaTest, CelulaAbertaPorTecla)
{
    for (const bool preview : {false, true}) {
        JanelaEntrada janela(preview);
        QTableWidget *g = GradeValores(janela, {QStringLiteral("0,00")}, QAbstractItemView::AllEditTriggers);
        UsarEditorCelula(g)->definirColunaNumerica(1);
        AtivarJanela(&janela);
        g->setFocus();
        g->setCurrentCell(0, 1);
        Digitar(QStringLiteral("75"));
        Teclar(Qt::Key_Return);
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("75")) << preview;
        // Enter went on to the next editable column (the row's first: it is the last row)
        EXPECT_EQ(g->currentColumn(), 0) << preview;
        g->setCurrentCell(0, 1);
        Teclar(Qt::Key_F2);
        ASSERT_TRUE(EditorAberto(g));
        Teclar(Qt::Key_End);
        Teclar(Qt::Key_A, Qt::ControlModifier);
        Digitar(QStringLiteral("8"));
        Teclar(Qt::Key_Return);
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("8")) << preview;
    }
}

// A numeric column takes digits and one comma; a point becomes the comma.
TEST(ComportamentoEntradaTest, ColunaNumerica)
{
    struct Caso {
        const char *digitado;
        const char *esperado;
        bool negativo;
    };
    const Caso casos[] = {{"1.5", "1,5", false}, {"12,3,4", "12,34", false}, {"a7b", "7", false}, {"-3", "3", false}, {"-3", "-3", true}};
    for (const Caso &c : casos) {
        JanelaEntrada janela;
        QTableWidget *g = GradeValores(janela, {QStringLiteral("0,00")}, QAbstractItemView::DoubleClicked);
        UsarEditorCelula(g)->definirColunaNumerica(1, c.negativo);
        AtivarJanela(&janela);
        DuploCliqueComoUsuario(g->viewport(), g->visualItemRect(g->item(0, 1)).center());
        ASSERT_TRUE(EditorAberto(g));
        Digitar(QString::fromLatin1(c.digitado));
        Teclar(Qt::Key_Return);
        EXPECT_EQ(g->item(0, 1)->text(), QString::fromLatin1(c.esperado)) << c.digitado;
    }
    // the text column stays free
    JanelaEntrada janela;
    QTableWidget *g = GradeValores(janela, {QStringLiteral("0,00")}, QAbstractItemView::DoubleClicked);
    UsarEditorCelula(g)->definirColunaNumerica(1);
    AtivarJanela(&janela);
    DuploCliqueComoUsuario(g->viewport(), g->visualItemRect(g->item(0, 0)).center());
    Digitar(QStringLiteral("feijao"));
    Teclar(Qt::Key_Return);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("feijao"));
}

// A date cell: opened by a double click its digits fill day, month and year, and Tab is the
// grid's (the date is kept and the next cell becomes current).
TEST(ComportamentoEntradaTest, DataNaCelulaDaGrade)
{
    JanelaEntrada janela;
    auto *g = janela.add(new QTableWidget(1, 2), "GradeDatas");
    auto *data = new QTableWidgetItem;
    data->setData(Qt::EditRole, QDate(2026, 3, 18));
    g->setItem(0, 0, data);
    g->setItem(0, 1, new QTableWidgetItem(QStringLiteral("OBS")));
    g->setEditTriggers(QAbstractItemView::DoubleClicked);
    AtivarJanela(&janela);
    DuploCliqueComoUsuario(g->viewport(), g->visualItemRect(data).center());
    auto *editor = g->viewport()->findChild<QDateEdit *>();
    ASSERT_TRUE(editor);
    ASSERT_EQ(Foco(), editor);
    Digitar(QStringLiteral("01112026"));
    Teclar(Qt::Key_Tab);
    EXPECT_EQ(data->data(Qt::EditRole).toDate(), QDate(2026, 11, 1));
    EXPECT_EQ(g->currentColumn(), 1);
}

TEST(ComportamentoEntradaTest, UsarEditorCelulaGuardaOPintorDaJanela)
{
    class Pintor : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
    };
    QTableWidget g;
    TEditorCelulaGrade *e = UsarEditorCelula(&g);
    ASSERT_TRUE(e);
    EXPECT_EQ(g.itemDelegate(), e);
    EXPECT_EQ(UsarEditorCelula(&g), e);
    auto *p = new Pintor(&g);
    g.setItemDelegate(p);
    EXPECT_EQ(UsarEditorCelula(&g), nullptr);
    EXPECT_EQ(g.itemDelegate(), p);
}

// --- the highlight --------------------------------------------------------------------------

// One field highlighted at a time; a field left by any road loses it, even one whose exit
// routine runs only on moves inside the window.
TEST(ComportamentoEntradaTest, UmSoCampoDestacado)
{
    JanelaEntrada janela;
    QLineEdit *parceiro = janela.edit("EditParCod");
    QLineEdit *conta = janela.edit("EditContaCod");
    QLineEdit *valor = janela.edit("EditValor");
    // as a code lookup does: highlighted on entering, restored only when left inside the window
    InstalarRotinaEntrada(parceiro, DestacarCampo);
    TCompCtrl::Create(conta);
    AtivarJanela(&janela);
    CliqueComoUsuario(parceiro);
    ASSERT_TRUE(DestacadoCampo(parceiro));
    Teclar(Qt::Key_Tab);
    EXPECT_FALSE(DestacadoCampo(parceiro)) << "left by Tab";
    EXPECT_TRUE(DestacadoCampo(conta));
    CliqueComoUsuario(parceiro);
    EXPECT_FALSE(DestacadoCampo(conta)) << "left by a click";
    EXPECT_TRUE(DestacadoCampo(parceiro));
    // a list takes the focus; its choice moves the focus on while the window is inactive
    QWidget lista(&janela, Qt::Window);
    lista.show();
    QApplication::setActiveWindow(&lista);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    valor->setFocus();
    lista.hide();
    QTest::qWait(0);
    AtivarJanela(&janela);
    ASSERT_TRUE(QTest::qWaitFor([valor] { return valor->hasFocus(); }));
    EXPECT_FALSE(DestacadoCampo(parceiro)) << "left through a list";
    EXPECT_EQ(CampoDestacadoJanela(&janela), nullptr);
    CliqueComoUsuario(conta);
    EXPECT_EQ(Foco(), conta);
    EXPECT_TRUE(DestacadoCampo(conta));
    EXPECT_EQ(CampoDestacadoJanela(&janela), conta);
    int destacados = 0;
    for (QLineEdit *e : {parceiro, conta, valor}) destacados += DestacadoCampo(e);
    EXPECT_EQ(destacados, 1);
}

} // namespace
