// The fiscal code registers through their windows: typed codes kept unique (also against
// another workstation), NCM numbers of 8 characters, CST codes changed in place, the return
// CFOP, memos saved with the row, and the uses that keep a code from being altered or deleted.
#include "registers/parties/CadastroSimplesTeste.h"
#include "registers/products/OutraEstacao.h"

#include "framework/input/TextoControle.h"
#include "framework/search/CriadorLookup.h"
#include "registers/products/fiscal/FormBenef.h"
#include "registers/products/fiscal/FormBenf.h"
#include "registers/products/fiscal/FormCEST.h"
#include "registers/products/fiscal/FormCFOP.h"
#include "registers/products/fiscal/FormCadCst.h"
#include "registers/products/fiscal/FormNCM.h"
#include "registers/products/fiscal/FormRegTrib.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Runs the fiscal code registers through their windows and compares the message shown with the
// rows left in the database. A test opens a window with abrir, fills it through Preencher and
// PreencherMemo, queues the dialog answers in resp and then clicks the toolbar. A refused save
// keeps the record open, so the tests either correct it and save again or close the window and
// answer Não. The uniqueness rule is also tried against a second, concurrent writer, and the last
// test walks through a table of codes in use.
class CodigosFiscaisTest : public CadastroTeste {};

// Types the text into the control in place of what it holds.
void Preencher(TFormCadastroSimples *j, const char *controle, const QString &texto)
{
    // Looked up as a plain QWidget, so controls other than line edits are accepted too. A missing
    // control ends this helper but not the test that called it.
    QWidget *c = j->controle(QString::fromLatin1(controle));
    ASSERT_TRUE(c) << controle;
    c->setFocus();
    // Other kinds of control are typed into as they stand, without a selection to replace.
    if (auto *e = qobject_cast<QLineEdit *>(c)) e->selectAll();
    Digitar(c, texto);
}

// Sets the whole text at once instead of typing it, so the old content goes and no key press is
// involved.
void PreencherMemo(TFormCadastroSimples *j, const char *memo, const QString &texto)
{
    QPlainTextEdit *m = j->memo(QString::fromLatin1(memo));
    ASSERT_TRUE(m);
    m->setPlainText(texto);
}

TEST_F(CodigosFiscaisTest, NCMDeOitoCaracteresNumeroUnicoEEmUsoNaoSeAltera)
{
    auto *j = abrir<TFormNCM>();
    // Holds j by reference, so after j is pointed at a new window the lambda works on that one. It
    // queues an OK for the refusal message, which is why the insert that should succeed is written
    // out below without it.
    const auto incluir = [&](const QString &numero) {
        Clicar(j, "tbNovo");
        Preencher(j, "DBEditDescricao", QStringLiteral("produtos de teste"));
        Preencher(j, "DBEditNumero", numero);
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
    };
    // Works out the next number without taking one from the sequence. A sequence never used has
    // last_value 1 and is_called false, which gives 1; after one nextval is_called is true and the
    // result is 2.
    const int proximo = Contar(QStringLiteral("select case when is_called then last_value + 1 else last_value end from ncm_codigo_seq"));

    // Seven characters, one short of the required length.
    incluir(QStringLiteral("1234567"));
    // Compared by its ending, so whatever text may come before the message does not matter.
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("O código deve possuir 8 dígitos."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ncm")), 0);
    EXPECT_TRUE(j->QueryCadastro.editando()) << "the record stays as typed";
    // The record is still being edited, so closing raises a question; the answer has to be waiting
    // before close is called.
    resp.responder(QStringLiteral("Não"));
    j->close();
    resp.limpar();

    j = abrir<TFormNCM>();
    Clicar(j, "tbNovo");
    Preencher(j, "DBEditDescricao", QStringLiteral("produtos de teste"));
    Preencher(j, "DBEditNumero", QStringLiteral("12345678"));
    Clicar(j, "tbGravar");
    // Also shows that the description typed in lower case is stored in upper case.
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from ncm where ncmnum = '12345678' and ncmdes = 'PRODUTOS DE TESTE'")), 1)
        << resp.ultimoTexto().toStdString();
    const int codigo = Contar(QStringLiteral("select ncmcod from ncm where ncmnum = '12345678'"));
    // At least, not equal: a sequence does not take back numbers it has handed out, so the check
    // still holds if the refused attempt used one.
    EXPECT_GE(codigo, proximo) << "the code comes from ncm_codigo_seq";

    // Same number as the row just saved, on a new record; the count must stay at 1.
    incluir(QStringLiteral("12345678"));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("NCM 12345678 já cadastrado."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ncm")), 1);
    resp.responder(QStringLiteral("Não"));
    j->close();   // gives the insert up
    resp.limpar();

    // a product uses it: neither altered nor deleted
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) values (9101, 'PRODUTO NCM', '12345678')"));
    j = abrir<TFormNCM>();
    MostrarCadastro(j, codigo);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbAlterar");
    // Altering is refused with the same text as deleting, although the text speaks of an
    // exclusion.
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. NCM está sendo utilizado em Produto!")));
    EXPECT_FALSE(j->QueryCadastro.editando());
    // The first OK was spent on the refusal to alter, so the deletion needs its own.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. NCM está sendo utilizado em Produto!")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ncm")), 1);
    delete j;
}

// Two writers insert the same code, and the other one commits while this window's save is waiting.
// A check made before the insert cannot see a row that is not yet committed, so the clash shows up
// in the insert itself and must still end in the register's normal message.
TEST_F(CodigosFiscaisTest, CodigoGravadoAoMesmoTempoPorOutraEstacaoERecusadoSemGravarNada)
{
    struct Caso {
        const char *nome;
        std::function<TFormCadastroSimples *()> abrir;
        std::function<void(TFormCadastroSimples *)> preencher;
        // The statement run by the other workstation; it inserts the same code that preencher
        // types.
        const char *outra;
        const char *mensagem;
        // Counts rows with the disputed code, whoever wrote them.
        const char *contar;
        const char *minha;   // rows of this workstation
    };
    const Caso casos[] = {
        {"NCM", [this] { return abrir<TFormNCM>(); },
         [](TFormCadastroSimples *j) {
             // Typed in lower case but stored in upper case, which is why the count of own rows
             // looks for MINHA. The CFOP case sets its memo in upper case directly.
             Preencher(j, "DBEditDescricao", QStringLiteral("minha estacao"));
             Preencher(j, "DBEditNumero", QStringLiteral("12345678"));
         },
         "insert into ncm (ncmcod, ncmnum, ncmdes) values (nextval('ncm_codigo_seq'), '12345678', 'OUTRA ESTACAO')",
         "NCM 12345678 já cadastrado.", "select count(*) from ncm where ncmnum = '12345678'",
         "select count(*) from ncm where ncmdes like '%MINHA%'"},
        {"CFOP", [this] { return abrir<TFormCFOP>(); },
         [](TFormCadastroSimples *j) {
             Preencher(j, "DBEditCodigo", QStringLiteral("5949"));
             PreencherMemo(j, "DBMemoDescricao", QStringLiteral("MINHA ESTACAO"));
         },
         "insert into cfop (cfopcod, cfopdes, cfopnat) values (5949, 'OUTRA ESTACAO', 'S')", "Código Fiscal de Operação já cadastrado.",
         "select count(*) from cfop where cfopcod = 5949", "select count(*) from cfop where cfopdes like '%MINHA%'"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        auto *j = c.abrir();
        Clicar(j, "tbNovo");
        c.preencher(j);
        // Started after the window is filled and before it is saved, so that the other row is
        // pending when the save begins. If it is not ready there is no clash to test, hence the
        // ASSERT.
        OutraEstacao outra({QString::fromLatin1(c.outra)});
        ASSERT_TRUE(outra.pronta());
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");   // waits on the other's row, which then commits
        EXPECT_TRUE(outra.terminar()) << "the other workstation commits";
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
        // the regime's refusal is a warning
        if (QLatin1String(c.nome) == QLatin1String("regime de uma empresa")) {
            EXPECT_EQ(resp.titulos().value(0), QStringLiteral("Mensagem de Advertência"));
        }
        // The one row left is the other workstation's; the next check confirms that none carries
        // this window's description.
        EXPECT_EQ(Contar(QString::fromLatin1(c.contar)), 1);
        EXPECT_EQ(Contar(QString::fromLatin1(c.minha)), 0)
            << "nothing of this workstation was written";
        // Still an insertion, not an edit of the row that won, so the user can change the code and
        // save again.
        EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao) << "the record stays as typed";
        resp.responder(QStringLiteral("Não"));
        j->close();
    }
}

TEST_F(CodigosFiscaisTest, CFOPCodigoUnicoDevolucaoEDescricaoGravadaComORegistro)
{
    // 5102 serves later as the code already in use, and 1202 is the return CFOP that the new
    // record points to.
    ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat) values (5102, 'VENDA', 'S'), (1202, 'DEVOLUCAO DE VENDA', 'E')"));
    auto *j = abrir<TFormCFOP>();
    Clicar(j, "tbNovo");
    Preencher(j, "DBEditCodigo", QStringLiteral("5405"));
    PreencherMemo(j, "DBMemoDescricao", QStringLiteral("VENDA COM ST"));
    Preencher(j, "DBEditDevolucao", QStringLiteral("1202"));
    Clicar(j, "tbGravar");
    // Nature and origin are not filled in by the test, so this also fixes the value E that a new
    // record gets for both.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop where cfopcod = 5405 and cfopdes = 'VENDA COM ST' and cfop_devolucao = 1202 "
                                    "and cfopnat = 'E' and cfoporig = 'E'")),
              1)
        << resp.ultimoTexto().toStdString();

    // the return-CFOP list never offers the CFOP itself
    const TCampoCodigo *devolucao = j->campoCodigo(QStringLiteral("cfop_devolucao"));
    ASSERT_TRUE(devolucao);
    // Asks the field's own provider for its list statement while 5405 is the current record, since
    // the list depends on which CFOP is shown.
    QString lista = SQLDoProvedor(devolucao->lookup->ProvedorSQL, devolucao->codigo, slLista);
    TConsulta q;
    q.definirSQL(lista);
    // The search text is bound first, here a pattern that matches everything, followed by the
    // values the lookup adds.
    q.definirParametros(QVariantList{QStringLiteral("%")} + devolucao->lookup->ParametrosAdicionais);
    q.abrir();
    QList<int> oferecidos;
    for (; !q.eof(); q.proximo()) oferecidos << q.valor(0).toInt();
    // Shows that the list has rows; without it, the check that 5405 is absent would pass on an
    // empty list as well.
    EXPECT_TRUE(oferecidos.contains(5102));
    EXPECT_FALSE(oferecidos.contains(5405));

    // the code changed to one in use is refused; unchanged, it saves
    Clicar(j, "tbAlterar");
    Preencher(j, "DBEditCodigo", QStringLiteral("5102"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código Fiscal de Operação já cadastrado.")));
    // The window is still editing after the refusal, so the old code is typed back without another
    // click on tbAlterar. Saving must not take the record's own row for a duplicate.
    Preencher(j, "DBEditCodigo", QStringLiteral("5405"));
    PreencherMemo(j, "DBMemoDescricao", QStringLiteral("VENDA DE MERCADORIA COM ST"));
    Clicar(j, "tbGravar");
    EXPECT_FALSE(j->QueryCadastro.editando());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop where cfopcod = 5405 and cfopdes = 'VENDA DE MERCADORIA COM ST'")), 1);
    // Two rows inserted by SQL and one through the window: altering added none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop")), 3);
    delete j;
}

// The code of a CST can change, so the row has to be found by cstid. A save that searched by the
// new code would miss the row, which still holds the old one.
TEST_F(CodigosFiscaisTest, CSTAlteradoEGravadoPeloIdentificador)
{
    ExecutarComando(QStringLiteral("insert into cst (cstcod, cstorigem, csttributacao) values ('00', 'TESTE', 'TRIBUTADA')"));
    // The insert leaves cstid to the database, so it is read back to open the record.
    const int id = Contar(QStringLiteral("select cstid from cst where cstcod = '00'"));
    auto *j = abrir<TFormCadCst>();
    MostrarCadastro(j, id);
    EXPECT_EQ(j->memo(QStringLiteral("DBMemoTributacao"))->toPlainText(), QStringLiteral("TRIBUTADA"));
    Clicar(j, "tbAlterar");
    Preencher(j, "DBEditCodigo", QStringLiteral("10"));
    PreencherMemo(j, "DBMemoTributacao", QStringLiteral("COM SUBSTITUICAO"));
    Clicar(j, "tbGravar");
    // The same identifier now holds the new code and the new memo text. With the next count at
    // zero, this was a change in place and not a second row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cst where cstid = :0 and cstcod = '10' and csttributacao = 'COM SUBSTITUICAO'"), id), 1)
        << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cst where cstcod = '00'")), 0);

    // a new CST takes its identifier from the database; a code in use is refused
    Clicar(j, "tbNovo");
    // Code 10 belongs to the row altered just above, so the new record clashes with it.
    Preencher(j, "DBEditCodigo", QStringLiteral("10"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código de Substituição tributária já cadastrado.")));
    EXPECT_TRUE(j->QueryCadastro.editando());
    resp.responder(QStringLiteral("Não"));
    j->close();
}

// The CEST number and item take digits and the comma, nothing else.
TEST_F(CodigosFiscaisTest, CESTAceitaDigitosEVirgula)
{
    auto *j = abrir<TFormCEST>();
    Clicar(j, "tbNovo");
    // The dot and the letter are dropped and the comma stays: 03.001,00a becomes 03001,00, and the
    // item 1,2x becomes 1,2.
    Preencher(j, "DBEditNumero", QStringLiteral("03.001,00a"));
    Preencher(j, "DBEditItem", QStringLiteral("1,2x"));
    Preencher(j, "DBEditDescricao", QStringLiteral("cerveja"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cest where cestnum = '03001,00' and cestitem = '1,2'")), 1);
    delete j;
}

TEST_F(CodigosFiscaisTest, CESTEditadoParaNumeroExistenteERecusado)
{
    ExecutarComando(QStringLiteral("insert into cest (cestnum, cestitem, cestdes) values ('0300100', '1', 'CERVEJA'), ('0300200', '2', 'CHOPE')"));
    auto *j = abrir<TFormCEST>();
    // The record is shown by its number, the very field that is changed next.
    MostrarCadastro(j, QStringLiteral("0300200"));
    Clicar(j, "tbAlterar");
    Preencher(j, "DBEditNumero", QStringLiteral("0300100"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("O CEST número \"0300100\" já está cadastrado."))) << resp.ultimoTexto().toStdString();
    // A free number, typed over the refused one in the same edit. CHOPE must be found under
    // 0300201 and the total stay at 2, so the row was updated although its number changed.
    Preencher(j, "DBEditNumero", QStringLiteral("0300201"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cest where cestnum = '0300201' and cestdes = 'CHOPE'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cest")), 2);
    delete j;
}

TEST_F(CodigosFiscaisTest, CodigoEmUsoNaoEExcluido)
{
    // Each code tested below has exactly one use, so one refusal alone can apply. CFOP 5103 is
    // there just to name 1202 as its return code, and groups 901 and 902 refer to their CFOP
    // through different columns. The par rows may already exist, hence the on conflict clause.
    // Regime 2 is not inserted here, so it has to be in the database beforehand.
    for (const char *sql : {"insert into cfop (cfopcod, cfopdes, cfopnat, cfop_devolucao) values (5101, 'GRUPO', 'S', null), "
                            "(5102, 'OPERACAO', 'S', null), (1202, 'DEVOLUCAO', 'E', null), (5103, 'COM DEVOLUCAO', 'S', 1202), "
                            "(5104, 'NAO CONTRIBUINTE', 'S', null)",
                            "insert into gt (gtcod, gtdes, gtcfopcod) values (901, 'GRUPO', 5101)",
                            "insert into gt (gtcod, gtdes, gtcfopncontricms) values (902, 'ANTIGO', 5104)",
                            "insert into opnf (opnfcod, opnfdes, opnfcfopcodi) values (9102, 'OPERACAO', 5102)",
                            "insert into par (parcod, pardes) values (9103, 'EMPRESA REGIME') on conflict do nothing",
                            "insert into emp (empparcod, empregtribcod) values (9103, 2)",
                            "insert into benef (benefcod, benefdes) values (91, 'DO CLIENTE'), (92, 'DO PRODUTO')",
                            "insert into par (parcod, pardes) values (9104, 'CLIENTE BENEFICIO') on conflict do nothing",
                            "insert into cli (cliparcod, clibenefcod, clibeneficio) values (9104, 91, '93')",
                            "insert into tribbenef (tribbenefbenefcod) values (92)",
                            "insert into beneficios (ben_id, ben_des) values (93, 'DO CLIENTE'), (94, 'DO PRODUTO')",
                            "insert into ben_trib (ben_trib_ben_id, ben_trib_pro_id) values (94, 1)"})
        ExecutarComando(QString::fromUtf8(sql));
    struct Caso {
        const char *nome;
        // A function for each case, because every register has a window class of its own; the
        // lambdas capture this to reach the fixture's abrir.
        std::function<TFormCadastroSimples *()> abrir;
        QVariant chave;
        const char *mensagem;
        const char *contar;
    };
    // The two cases for groups expect the same message although the use lies in different columns,
    // so a check of one column alone would fail here. The two kinds of benefit are separate
    // registers with separate tables, benef and beneficios.
    const Caso casos[] = {
        {"CFOP de um grupo", [this] { return abrir<TFormCFOP>(); }, 5101,
         "Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Grupos de Tributações!", "select count(*) from cfop where cfopcod = 5101"},
        {"CFOP antigo de não contribuinte", [this] { return abrir<TFormCFOP>(); }, 5104,
         "Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Grupos de Tributações!", "select count(*) from cfop where cfopcod = 5104"},
        {"CFOP de uma operação", [this] { return abrir<TFormCFOP>(); }, 5102,
         "Exclusão Rejeitada. C.F.O.P. está sendo utilizado em Operações da Nota Fiscal!", "select count(*) from cfop where cfopcod = 5102"},
        {"CFOP de devolução", [this] { return abrir<TFormCFOP>(); }, 1202,
         "Exclusão Rejeitada. C.F.O.P. está sendo utilizado como C.F.O.P. de Devolução!", "select count(*) from cfop where cfopcod = 1202"},
        {"regime de uma empresa", [this] { return abrir<TFormRegTrib>(); }, 2,
         "Não é possivel excluir esse Regime de tributação pois já está sendo utilizado no Cadastro de Empresa",
         "select count(*) from regtrib where regtribcod = 2"},
        {"benefício de um cliente", [this] { return abrir<TFormBenef>(); }, 91,
         "Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Cliente.", "select count(*) from benef where benefcod = 91"},
        {"benefício de uma tributação", [this] { return abrir<TFormBenef>(); }, 92,
         "Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Produto.", "select count(*) from benef where benefcod = 92"},
        {"benefício fiscal de um cliente", [this] { return abrir<TFormBenf>(); }, 93,
         "Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Cliente.", "select count(*) from beneficios where ben_id = 93"},
        {"benefício fiscal de um produto", [this] { return abrir<TFormBenf>(); }, 94,
         "Exclusão Rejeitada. Benefício Fiscal está sendo utilizado em Produto.", "select count(*) from beneficios where ben_id = 94"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        resp.limpar();
        auto *j = c.abrir();
        MostrarCadastro(j, c.chave);
        // With no record shown, the click would say nothing about the use of this code, so the
        // case stops here.
        ASSERT_FALSE(j->QueryCadastro.vazio());
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbExcluir");
        // Exactly one text means the refusal came without the confirmation question; had the
        // question been shown first, there would be two.
        ASSERT_EQ(resp.textos().size(), 1) << "refused before the question";
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
        // the regime's refusal is a warning
        if (QLatin1String(c.nome) == QLatin1String("regime de uma empresa")) {
            EXPECT_EQ(resp.titulos().value(0), QStringLiteral("Mensagem de Advertência"));
        }
        // The row with this key is still there after the refusal.
        EXPECT_EQ(Contar(QString::fromLatin1(c.contar)), 1);
        delete j;
    }
}

} // namespace
