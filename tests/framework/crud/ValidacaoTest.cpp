/*
 * Exercises the validation checks, the entry helpers for controls and the memo writer against a
 * real table and live widgets. The fixture refills t_val and opens the data set on record 1; a
 * test moves to another record through abrir(). The checks report by exception, so most assertions
 * compare the text that falha() hands back, while focus, highlight and read-only state are read
 * from the widgets. Dialogs are answered from a responder shared by the tests: an answer is queued
 * before the call that shows the dialog, and TearDown counts what was left over or came
 * unannounced.
 */
#include "framework/data/CamposObrigatorios.h"
#include "framework/input/CompCtrl.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/crud/ExcecaoEdit.h"
#include "framework/data/FonteDados.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/data/MemoCRUD.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/RotinaFoco.h"
#include "framework/input/RotinaTecla.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/crud/Validar.h"
#include "framework/input/VinculoCampo.h"
#include "support/BancoTeste.h"
#include "support/Digitacao.h"
#include "support/JanelaTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

class ValidacaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The responder is one shared instance, so answers queued by an earlier test would
        // otherwise be taken by this one.
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("create table if not exists t_val (cod integer primary key, des varchar(20), qtd numeric(12,2),"
                                       " obs text)"));
        ExecutarComando(QStringLiteral("delete from t_val"));
        // Record 1 is fully filled. Record 2 has both kinds of missing value: des is an empty
        // text, qtd and obs are null.
        ExecutarComando(QStringLiteral("insert into t_val values (1, 'UM', 5, 'nota um'), (2, '', null, null)"));
        ds.definirSQL(QStringLiteral("select * from t_val where cod = :0"));
        // The labels are set while the data set is still closed and have to survive each
        // reopening, since the messages quote "Descrição" and "Quantidade" rather than the column
        // names.
        ds.definirCampo(QStringLiteral("des")).definirRotulo(QStringLiteral("Descrição"));
        ds.definirCampo(QStringLiteral("qtd")).definirRotulo(QStringLiteral("Quantidade"));
        abrir(1);
    }
    void TearDown() override
    {
        // A dialog nobody expected, or a queued answer nobody used, fails the very test that
        // caused it.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    // Only codes 1 and 2 exist, so abrir(0) leaves the data set open but empty, which is how the
    // tests get the "no record" case.
    void abrir(int cod)
    {
        ds.fechar();
        ds.definirParametros(cod);
        ds.abrir();
    }
    // The message of the exception a check raises ("" when it passes).
    template <typename F>
    static QString falha(F verificar)
    {
        // Only Excecao and its descendants become text; any other exception goes on and fails the
        // test. An exception with an empty message would look the same as a pass.
        try {
            verificar();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    TDataSet ds;
    // The source takes the address of ds, so ds must be declared before it: it is then built first
    // and destroyed last.
    TFonteDados fonte{&ds};
};

TEST_F(ValidacaoTest, ValidadoresDeCampos)
{
    // These references are used again after abrir(2) below, which works because the data set keeps
    // its field objects when it is closed and reopened.
    TCampo &des = ds.campo(QStringLiteral("des"));
    TCampo &qtd = ds.campo(QStringLiteral("qtd"));
    // a passing check raises nothing
    EXPECT_EQ(falha([&] { Validar::TextoPreenchido(des); }), QString());
    EXPECT_EQ(falha([&] { Validar::PreenchidoMaiorQueZero(qtd); }), QString());
    struct Faixa {
        const char *valor;
        const char *mensagem;
    };
    // Both limits belong to the range: 1 and 10 pass, 0,5 falls below and 11 above. The message
    // quotes the limit that was crossed, with two decimals, so 1234,5 reports 10,00.
    const Faixa faixas[] = {
        {"1", ""},
        {"10", ""},
        {"0,5", "O valor de: Quantidade deve ser maior que 1,00"},
        {"11", "O valor de: Quantidade deve ser menor que 10,00"},
        {"1234,5", "O valor de: Quantidade deve ser menor que 10,00"},
    };
    // A field takes a value only while the record is in edit. The cancelar() further down drops
    // the trial values before another record is opened.
    ds.editar();
    for (const Faixa &f : faixas) {
        SCOPED_TRACE(f.valor);
        qtd.definirTexto(QString::fromLatin1(f.valor));
        EXPECT_EQ(falha([&] { Validar::ValorEntre(qtd, QString(), Decimal(1), Decimal(10)); }), QString::fromUtf8(f.mensagem));
    }
    // Twelve letters against a maximum of ten. The length is reported with the same wording and
    // number format as a value, hence "10,00".
    des.definirTexto(QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(falha([&] { Validar::TamanhoEntre(des, QString(), 1, 10); }), QStringLiteral("O valor de: Descrição deve ser menor que 10,00"));
    ds.cancelar();

    abrir(2);
    EXPECT_EQ(falha([&] { Validar::TextoPreenchido(des); }), QStringLiteral("Preencha o campo: Descrição"));
    // A text given by the caller replaces the whole standard message, label included.
    EXPECT_EQ(falha([&] { Validar::TextoPreenchido(des, QStringLiteral("Informe a descrição")); }), QStringLiteral("Informe a descrição"));
    EXPECT_EQ(falha([&] { Validar::CampoPreenchido(qtd); }), QStringLiteral("Preencha o campo: Quantidade"));
    // The null quantity fails here with the "greater than zero" text, while CampoPreenchido above
    // reports the same field as not filled.
    EXPECT_EQ(falha([&] { Validar::MaiorQueZero(qtd); }), QStringLiteral("O campo: Quantidade deve ser maior que zero"));
    EXPECT_EQ(falha([&] { Validar::PreenchidoMaiorQueZero(qtd, QStringLiteral("Quantidade?")); }), QStringLiteral("Quantidade?"));

    // the exception carries the field
    try {
        Validar::CampoPreenchido(qtd);
        // FAIL() leaves the test at once; it is reached only if the check let the null field pass.
        FAIL();
    } catch (const TExcecaoDataSet &e) {
        // Compared by address: the exception must point at the field object itself, not merely
        // name it.
        EXPECT_EQ(e.campo(), &qtd);
    }
    abrir(0);
    EXPECT_EQ(falha([&] { Validar::DataSetComRegistros(ds, QStringLiteral("Nenhum item.")); }), QStringLiteral("Nenhum item."));
}

TEST_F(ValidacaoTest, ValidadoresDeControlesEExcecaoFocaOControle)
{
    // The window is the parent of the edits and deletes them when it goes out of scope, so the raw
    // pointers need no cleanup.
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *nome = new QLineEdit(&janela);
    auto *valor = new QLineEdit(&janela);
    auto *ativo = new QLineEdit(&janela);
    for (QWidget *w : {nome, valor, ativo}) l->addWidget(w);
    // With no text given, the checks take the control's name for the message from its tooltip:
    // "Preencha o campo: Nome".
    nome->setToolTip(QStringLiteral("Nome"));
    valor->setToolTip(QStringLiteral("Valor"));
    AtivarJanela(&janela);

    EXPECT_EQ(falha([&] { Validar::EditPreenchido(nome, QString(), false); }), QStringLiteral("Preencha o campo: Nome"));
    // The edit is filled but worth zero, so the check has to read the number behind the currency
    // sign and fail on the amount, not on emptiness.
    valor->setText(QStringLiteral("R$ 0,00"));
    EXPECT_EQ(falha([&] { Validar::EditPreenchidoMaiorQueZero(valor); }), QStringLiteral("O campo: Valor deve ser maior que zero"));
    EXPECT_EQ(QApplication::focusWidget(), valor) << "focus given with the exception";
    // The point groups thousands and the comma starts the decimals, so this is 1234.50 and passes.
    valor->setText(QStringLiteral("1.234,50"));
    EXPECT_EQ(falha([&] { Validar::EditMaiorQueZero(valor); }), QString());

    const QString simNao = QStringLiteral("Informe o valor para \"Ativo\", \"S\" para Sim ou \"N\" para Não");
    // Lower case, empty, two letters and a foreign letter all get the same message; the capital N
    // below passes.
    for (const char *t : {"s", "", "SN", "X"}) {
        ativo->setText(QString::fromLatin1(t));
        EXPECT_EQ(falha([&] { Validar::EditSimNao(ativo, QStringLiteral("Ativo")); }), simNao) << t;
    }
    ativo->setText(QStringLiteral("N"));
    EXPECT_EQ(falha([&] { Validar::EditSimNao(ativo, QStringLiteral("Ativo")); }), QString());

    // the save handler focuses the control and shows the warning
    auto &resp = RespondedorDialogos::instancia();
    ativo->setText(QStringLiteral("x"));
    nome->setFocus();
    // The warning opens inside ExecutarGravacao, so its answer must already be waiting when the
    // call is made.
    resp.responder(QStringLiteral("OK"));
    // The first check passes, as valor still holds "1.234,50". The failure therefore comes from
    // the second one, and the focus has to move from nome to ativo.
    EXPECT_FALSE(ExecutarGravacao([&] { Validar::EditPreenchido(valor, QStringLiteral("Valor?"), false); Validar::EditSimNao(ativo, QStringLiteral("Ativo")); }));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(simNao));
    EXPECT_EQ(janela.focusWidget(), ativo);
    EXPECT_TRUE(ExecutarGravacao([] {}));
    // No answer is queued for this call, so a dialog shown for Abortar would be counted as
    // unexpected in TearDown.
    EXPECT_FALSE(ExecutarGravacao([] { throw Abortar(); })) << "a quiet abort shows nothing";
}

TEST_F(ValidacaoTest, CamposObrigatoriosDoDataModule)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *des = new QLineEdit(&janela);
    auto *qtd = new QLineEdit(&janela);
    l->addWidget(des);
    l->addWidget(qtd);
    VincularCampo(des, &fonte, QStringLiteral("des"));
    VincularCampo(qtd, &fonte, QStringLiteral("qtd"));
    AtivarJanela(&janela);
    // The required marks are set on the fields before the reopening below and must still hold
    // after it.
    ds.campo(QStringLiteral("des")).definirObrigatorio(true);
    ds.campo(QStringLiteral("qtd")).definirObrigatorio(true);
    abrir(2);
    ds.editar();
    try {
        // Both fields of record 2 are missing. This form stops at the first with an exception and
        // moves the focus to the control bound to it; the list form further down raises nothing
        // and names them both.
        ValidarCamposObrigatorios(&fonte);
        FAIL();
    } catch (const TExcecaoDataSet &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\"")) << "the first one only";
        EXPECT_EQ(e.campo()->nome(), QStringLiteral("des"));
    }
    EXPECT_EQ(QApplication::focusWidget(), des);
    EXPECT_EQ(MensagensCamposObrigatorios(ds),
              (QStringList{QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""),
                           QStringLiteral("É obrigatório o preenchimento do campo \"Quantidade\"")}));
    // what is typed counts before the post
    qtd->setFocus();
    QTest::keyClicks(qtd, QStringLiteral("3"));
    des->setFocus();
    // des still has the focus when the check runs, so its text must count although the control was
    // never left; qtd was left one step earlier. Both cases are covered.
    QTest::keyClicks(des, QStringLiteral("X"));
    EXPECT_TRUE(MensagensCamposObrigatorios(ds).isEmpty());
    EXPECT_NO_THROW(ValidarCamposObrigatorios(&fonte));
    ds.cancelar();
}

TEST_F(ValidacaoTest, ComportamentosDeEntrada)
{
    QWidget janela;
    auto *l = new QVBoxLayout(&janela);
    auto *numero = new QLineEdit(&janela);
    auto *valor = new QLineEdit(&janela);
    auto *nome = new QLineEdit(&janela);
    auto *letras = new QLineEdit(&janela);
    auto *proprio = new QLineEdit(&janela);
    auto *combo = new QComboBox(&janela);
    combo->setEditable(true);
    for (QWidget *w : std::initializer_list<QWidget *>{numero, valor, nome, letras, proprio, combo}) l->addWidget(w);
    int entradasProprias = 0;
    // The window's own routines go in before TCompCtrl::Create, because what is tested is that
    // Create finds them and leaves them in place.
    InstalarRotinaEntrada(proprio, [&](QWidget *) { ++entradasProprias; });
    // Setting the character to a null QChar swallows the key.
    InstalarRotinaTecla(letras, [](QChar &c) { if (c == u'x') c = QChar(); });   // the window's own key routine

    TCompCtrl *c = TCompCtrl::Create(numero)->SomenteNumeros();
    EXPECT_TRUE(c->somenteNumeros());
    EXPECT_EQ(c->controle(), numero);
    TCompCtrl::Create(valor)->SomenteValorDecimal();
    // The rules add up: "são joão 2" loses its accents, its spaces and the digit and comes out as
    // "SAOJOAO".
    TCompCtrl::Create(nome)->MaiusculasSemAcento()->SomenteLetras();
    TCompCtrl::Create(letras)->SomenteLetras();
    TCompCtrl::Create(proprio);
    TCompCtrl::Create(combo)->SomenteNumeros();
    AtivarJanela(&janela);

    struct Caso {
        QLineEdit *edit;
        const char *digitado;
        const char *fica;
    };
    // In valor the typed point becomes a comma, and the later comma and the minus are refused, so
    // "12.5,3-" ends as "12,53". In letras the window's routine drops only the x; the 1 stays
    // although SomenteLetras was asked for.
    const Caso casos[] = {
        {numero, "1a2-3", "123"},
        {valor, "12.5,3-", "12,53"},
        {nome, "são joão 2", "SAOJOAO"},
        {letras, "abx1", "ab1"},   // the window's routine stays, the filter is not hooked
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        k.edit->setFocus();
        Digitar(k.edit, QString::fromUtf8(k.digitado));
        EXPECT_EQ(k.edit->text(), QString::fromUtf8(k.fica));
    }
    // a combo box keeps its keys, and gets the highlight
    combo->setFocus();
    // The letter gets through although SomenteNumeros was called for the combo box: the key filter
    // applies to the line edits only.
    QTest::keyClicks(combo, QStringLiteral("a1"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("a1"));
    EXPECT_TRUE(DestacadoCampo(combo));
    // the highlight follows the focus; the window's own enter routine is kept
    numero->setFocus();
    EXPECT_TRUE(DestacadoCampo(numero));
    EXPECT_FALSE(DestacadoCampo(combo));
    // The own routine runs once and takes the place of the highlight, so proprio is not marked,
    // yet numero must still lose its mark.
    proprio->setFocus();
    EXPECT_EQ(entradasProprias, 1);
    EXPECT_FALSE(DestacadoCampo(proprio));
    EXPECT_FALSE(DestacadoCampo(numero));
}

TEST_F(ValidacaoTest, HabilitarControlesEMemoForaDaConsulta)
{
    fonte.definirAutoEdicao(false);
    QWidget janela;
    auto *des = new QLineEdit(&janela);
    auto *livre = new QLineEdit(&janela);
    auto *obs = new QPlainTextEdit(&janela);
    auto *memo = new QPlainTextEdit(&janela);
    auto *grade = new QTableView(&janela);
    VincularCampo(des, &fonte, QStringLiteral("des"));
    VincularCampo(obs, &fonte, QStringLiteral("obs"));
    VincularGrade(grade, &fonte);
    ds.editar();
    // Bound controls turn read-only, the grid loses its edit triggers, and only the unbound edit
    // is really disabled. The yellow is not used here: the disabled edit takes the button colour
    // and turns yellow when enabled again.
    HabilitarControlesCor({des, livre, obs, grade}, false, Qt::yellow);
    EXPECT_TRUE(des->isEnabled() && des->isReadOnly()) << "data-aware: read-only, still enabled";
    EXPECT_TRUE(obs->isEnabled() && obs->isReadOnly());
    EXPECT_TRUE(grade->isEnabled());
    EXPECT_EQ(grade->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(livre->isEnabled());
    EXPECT_EQ(livre->palette().color(QPalette::Base), livre->palette().color(QPalette::Button));
    // Leaving and re-entering edit is where a bound control could become writable again; the lock
    // has to outlast it.
    ds.cancelar();
    ds.editar();
    EXPECT_TRUE(des->isReadOnly()) << "stays read-only through state changes";
    HabilitarControlesCor({des, livre, obs, grade}, true, Qt::yellow);
    EXPECT_FALSE(des->isReadOnly());
    EXPECT_NE(grade->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(livre->isEnabled());
    EXPECT_EQ(livre->palette().color(QPalette::Base), QColor(Qt::yellow));
    HabilitarControles({livre}, false);
    EXPECT_FALSE(livre->isEnabled());
    ds.cancelar();

    // the memo kept by its own statements
    TMemoCRUD m(memo, &ds.campo(QStringLiteral("cod")), QStringLiteral("select obs from t_val where cod = :0"),
                QStringLiteral("update t_val set obs = :0 where cod = :1"));
    m.Carregar();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("nota um"));
    // Gravar() returns whether it wrote, judged against the text last loaded or saved.
    EXPECT_FALSE(m.Gravar()) << "right after loading nothing is written";
    memo->setPlainText(QStringLiteral("nota nova"));
    EXPECT_TRUE(m.Gravar());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select obs from t_val where cod = 1"))), QStringLiteral("nota nova"));
    EXPECT_FALSE(m.Gravar());
    // a save rolled back after the memo was written: the text is still pending
    memo->setPlainText(QStringLiteral("nota desfeita"));
    // The value is irrelevant: only the address is used, as the identity of the transaction's
    // owner.
    const int dono = 0;
    // Executar must undo the work and let the exception through. The write inside it reported
    // success, so the memo may not count that text as saved until the transaction is really
    // committed.
    EXPECT_THROW(TControleTransacao::Executar(&dono, [&] {
                     EXPECT_TRUE(m.Gravar());
                     throw std::runtime_error("falha depois do memo");
                 }),
                 std::runtime_error);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select obs from t_val where cod = 1"))), QStringLiteral("nota nova"));
    EXPECT_TRUE(m.Gravar()) << "the rolled-back text is written at the next save";
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select obs from t_val where cod = 1"))), QStringLiteral("nota desfeita"));
    abrir(0);
    m.Carregar();
    EXPECT_EQ(memo->toPlainText(), QString()) << "no record: the memo is emptied";
    // The remembered text is emptied together with the memo, so nothing of record 1 stays behind.
    EXPECT_EQ(m.textoCarregado(), QString());
}

} // namespace
