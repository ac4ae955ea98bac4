// The party machinery of every role register: documents, codes, the party row and its role
// row saved together, the duplicate step and the refusal to delete a party.
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "registers/parties/party/CodigoParceiro.h"
#include "registers/parties/party/DataModuleParceiro.h"
#include "registers/parties/party/DocumentoParceiro.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCoreApplication>

namespace {


// A role register reduced to its role: sales representatives keyed by rcaparcod.
class TDMRCATeste : public TDataModuleParceiro {
public:
    // The refusal query is registered while the object is built, so it is in place before a test
    // can call VerificarExclusao or ExcluirPapel.
    explicit TDMRCATeste(QObject *dono)
        : TDataModuleParceiro(dono, {QStringLiteral("rca"), QStringLiteral("rcaparcod"), QStringLiteral("o R.C.A."),
                                     TRegraDocumento::CPFouCNPJ, true})
    {
        // The code of the party stands for :0. One matching order is enough to refuse, hence limit
        // 1, and the second string is the message given with the refusal.
        RecusarExclusaoSe(QStringLiteral("select pvcod from pv where pvrcaparcod = :0 limit 1"),
                          QStringLiteral("Exclusão Rejeitada. R.C.A. está sendo utilizado em Pedidos de Venda!"));
    }
    // While set, GravarDependentes throws, so a test can make Gravar fail late and then clear it
    // on the same object to retry.
    bool falharDependentes = false;
    int dependentes = 0;

protected:
    // Runs as part of Gravar with the code of the party being saved. An exception from here makes
    // Gravar throw, and the party and role rows are rolled back with it.
    void GravarDependentes(int parcod, bool) override
    {
        ++dependentes;
        // Sets the key to its own value, so a real statement runs on the role row without changing
        // any data.
        ExecutarComando(QStringLiteral("update rca set rcaparcod = rcaparcod where rcaparcod = :0"), parcod);
        // Thrown after the statement above, so the rollback has work of this step to undo as well.
        if (falharDependentes) throw Excecao(QStringLiteral("falha de teste"));
    }
};

// Prepares company 700 and its settings for each test, and checks afterwards that the dialogs
// shown and the answers queued matched one to one.
class ParceiroPapelTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The company uses the same code, 700, in par, emp and conf, and the rows go in from the
        // party down to its settings. With "on conflict do nothing" the set-up also works where
        // they already exist.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (700, 'EMPRESA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (700) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (700) on conflict do nothing"));
        // A separate update, because the insert above leaves an existing conf row as it was. Both
        // flags must start at 'N', whatever that row held.
        ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'N', conf_permite_cpf_repetido = 'N' where confempparcod = 700"));
        // The municipality that preencher puts into parmuncod.
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (3550308, 'SAO PAULO', 'SP') on conflict do nothing"));
        EmpresaAtual = 700;
        // The responder is one shared instance, so answers or counts left by an earlier test would
        // otherwise show up in this one.
        resp.limpar();
    }
    void TearDown() override
    {
        // Fails on a dialog no test had prepared an answer for. The next check fails on an answer
        // left unused, so each call to responder needs its dialog to appear.
        EXPECT_EQ(resp.naoEsperados(), 0);
        EXPECT_EQ(resp.pendentes(), 0);
    }
    // Types the document first, then the name and the municipality. Setting the document validates
    // it at once and can throw Abortar, while the search for a duplicate waits for the event loop,
    // which this helper does not run.
    void preencher(TDataModuleParceiro &dm, const QString &nome, const QString &documento)
    {
        dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(documento);
        dm.QPar.campo(QStringLiteral("pardes")).definirValor(nome);
        dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(3550308);
    }
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

// Checks validation and clean-up of documents without a database. For 529.982.247-25 the weighted
// sum of the first nine digits is 295, remainder 9 by 11, giving 2; with that digit added the sum
// is 347, remainder 6, giving 5. So 25 is valid and 24 is not.
TEST(DocumentoParceiroTest, RegrasPorCadastro)
{
    // The last member holds the input mask for a valid document and the warning for an invalid
    // one. 11111111111 and the fourteen zeros satisfy the check digit arithmetic, so they need a
    // refusal of their own.
    struct Caso {
        const char *documento;
        TRegraDocumento regra;
        bool valido;
        const char *mensagemOuMascara;
    } casos[] = {
        {"529.982.247-25", TRegraDocumento::CPFouCNPJ, true, "000.000.000-00;0;_"},
        {"52998224725", TRegraDocumento::Funcionario, true, "000.000.000-00;0;_"},
        {"11111111111", TRegraDocumento::CPFouCNPJ, false, "Informe um CPF válido."},
        {"52998224724", TRegraDocumento::CPFouCNPJ, false, "Informe um CPF válido."},
        {"11.222.333/0001-81", TRegraDocumento::CPFouCNPJ, true, "00.000.000/0000-00;0;_"},
        {"11222333000180", TRegraDocumento::CPFouCNPJ, false, "Informe um CNPJ válido."},
        {"00000000000000", TRegraDocumento::Empresa, false, "Informe um CNPJ válido."},
        {"12ABC34501DE35", TRegraDocumento::CPFouCNPJ, true, "AA.AAA.AAA/AAAA-00;0;_"},
        {"12ABC34501DE3", TRegraDocumento::CPFouCNPJ, false, "Informe um CNPJ válido."},
        {"12ABC34501DE35", TRegraDocumento::Empresa, true, "AA.AAA.AAA/AAAA-00;0;_"},
        {"12ABC34501DE36", TRegraDocumento::CPFouCNPJ, false, "Informe um CNPJ válido."},   // its check digits count
        {"12ABC34501DE35", TRegraDocumento::Funcionario, true, "AA.AAA.AAA/AAAA-00;0;_"},
        {"12ABC34501DE36", TRegraDocumento::Funcionario, false, "Informe um CNPJ válido."},
        {"11222333000181", TRegraDocumento::Funcionario, false, "Informe um CPF válido."},  // 14 digits: a CPF here
        {"*", TRegraDocumento::Empresa, true, ""},
    };
    // The same document can differ by rule: 11222333000181 has correct CNPJ digits, yet under
    // Funcionario it is refused with the CPF message, while a CNPJ with letters is accepted there.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.documento);
        const TAvaliacaoDocumento a = AvaliarDocumento(QString::fromUtf8(c.documento), c.regra);
        EXPECT_EQ(a.valido, c.valido);
        // Compares the mask or the message according to the expected result, so a wrong verdict
        // fails here as well as on the line above.
        EXPECT_EQ(c.valido ? a.mascara : a.mensagem, QString::fromUtf8(c.mensagemOuMascara));
    }
    // Reduction drops the punctuation and raises letters to upper case, which gives the form
    // stored in parcnpjcpf. The "*" is a value in its own right and must survive it.
    EXPECT_EQ(ReduzirDocumento(QStringLiteral("529.982.247-25")), QStringLiteral("52998224725"));
    EXPECT_EQ(ReduzirDocumento(QStringLiteral("12.abc.345/01de-35")), QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(ReduzirDocumento(QStringLiteral("*")), QStringLiteral("*"));
}

TEST_F(ParceiroPapelTest, CodigoComDigitosESemColisao)
{
    ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'S' where confempparcod = 700"));
    // After setval the next value drawn is one higher, 1234. With the setting at 'S' two check
    // digits, 39, are appended, giving 123439.
    SelecionarValor(QStringLiteral("select setval('seq_par', 1233)"));
    // If that code is already taken, the generator would have to move on to another one, so the
    // exact value can be expected only while it is free.
    if (!ExisteRegistro(QStringLiteral("select parcod from par where parcod = 123439"))) {
        EXPECT_EQ(NovoCodigoParceiro(), 123439);
    }
    ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'N' where confempparcod = 700"));
    // a code written by other means is skipped
    SelecionarValor(QStringLiteral("select setval('seq_par', 880000)"));
    // Occupies the value the sequence hands out next, so the generator has to draw again and
    // returns 880002.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (880001, 'OCUPADO') on conflict do nothing"));
    EXPECT_EQ(NovoCodigoParceiro(), 880002);
    // too large for its check digits: a clear refusal, never a wrapped code
    ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'S' where confempparcod = 700"));
    // The next value is 21474838. Two more digits make at least 2147483800, above the 2147483647
    // that a 32-bit int can hold.
    SelecionarValor(QStringLiteral("select setval('seq_par', 21474837)"));
    EXPECT_THROW(NovoCodigoParceiro(), Excecao);
    ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'N' where confempparcod = 700"));
    // A sequence keeps its position even when a transaction is rolled back, so it is moved off the
    // oversized value here; later codes start from 900001.
    SelecionarValor(QStringLiteral("select setval('seq_par', 900000)"));
}

TEST_F(ParceiroPapelTest, InclusaoGravaParceiroEPapelJuntos)
{
    TDMRCATeste dm(nullptr);
    // Code 0 opens the module with no party loaded, the starting point for an insert.
    dm.Abrir(0);
    EXPECT_FALSE(dm.PossuiRegistro());
    dm.Incluir();
    EXPECT_EQ(dm.QPapel.estado(), EstadoDataSet::Insercao) << "the role row is inserted with the party";
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("parsit")).texto(), QStringLiteral("A"));

    // an invalid document: the system's warning, the field keeps its value, nothing saved
    resp.responder(QStringLiteral("OK"));
    // Validation happens inside definirValor: the warning is shown and answered first, then
    // Abortar stops the assignment, so the field stays empty.
    EXPECT_THROW(dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QStringLiteral("111.111.111-11")), Abortar);
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Informe um CPF válido."));
    EXPECT_TRUE(dm.QPar.campo(QStringLiteral("parcnpjcpf")).texto().isEmpty());

    preencher(dm, QStringLiteral("JOAO DA SILVA"), QStringLiteral("529.982.247-25"));
    // The search for a duplicate is put off to the event loop when the document is set, so it has
    // to be run here before saving.
    QCoreApplication::processEvents();   // the duplicate step finds nobody
    dm.Gravar();
    const int codigo = dm.Codigo();
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(CodigoGerado, codigo);
    // The document is stored without punctuation, and parfan takes the name although the test
    // typed none. The dates and parsit are filled in without being typed either.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0 and parcnpjcpf = '52998224725' and parfan = 'JOAO DA SILVA' "
                                    "and pardcad = current_date and pardua = current_date and parsit = 'A'"),
                     codigo),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = :0"), codigo), 1);
    EXPECT_TRUE(dm.PossuiRegistro());
    // After the commit neither data set may hold unsent changes, or the next save would send them
    // again.
    EXPECT_FALSE(dm.QPar.atualizacoesPendentes());
    EXPECT_FALSE(dm.QPapel.atualizacoesPendentes());

    // altering: a stored valid document cannot be changed
    dm.Alterar();
    EXPECT_TRUE(dm.DocumentoBloqueado());
    // Alterar puts the role row into edit together with the party, just as Incluir inserts both.
    EXPECT_EQ(dm.QPapel.estado(), EstadoDataSet::Edicao);
    dm.QPar.campo(QStringLiteral("pardes")).definirValor(QStringLiteral("JOAO DA SILVA SAURO"));
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0 and pardes = 'JOAO DA SILVA SAURO'"), codigo), 1);
}

TEST_F(ParceiroPapelTest, FalhaNaGravacaoNaoDeixaNadaEGuardaODigitado)
{
    TDMRCATeste dm(nullptr);
    dm.Abrir(0);
    // Counted before the attempt, because other rows, such as the company's, are already in par.
    const int antes = Contar(QStringLiteral("select count(*) from par"));
    dm.Incluir();
    // "*" is accepted as a document, so the injected error is what makes this save fail.
    preencher(dm, QStringLiteral("MARIA SOUZA"), QStringLiteral("*"));
    dm.falharDependentes = true;
    EXPECT_THROW(dm.Gravar(), Excecao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), antes) << "party, role and dependants roll back together";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = :0"), dm.Codigo()), 0);
    // With no owner left the failed transaction has been released, which the retry below depends
    // on.
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    // still inserting, with what was typed and the code it was given
    EXPECT_EQ(dm.QPar.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(dm.QPapel.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("pardes")).texto(), QStringLiteral("MARIA SOUZA"));
    // The code given during the failed save stays in the field, and the retry has to reuse it
    // instead of drawing another.
    const int codigo = dm.QPar.campo(QStringLiteral("parcod")).inteiro();
    EXPECT_GT(codigo, 0);

    dm.falharDependentes = false;
    dm.Gravar();
    EXPECT_EQ(dm.Codigo(), codigo) << "the retry keeps the code";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0 and parcnpjcpf = '*'"), codigo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = :0"), codigo), 1);

    // a failing change keeps the edit too
    dm.Alterar();
    dm.QPar.campo(QStringLiteral("pardes")).definirValor(QStringLiteral("MARIA SOUZA LIMA"));
    dm.falharDependentes = true;
    EXPECT_THROW(dm.Gravar(), Excecao);
    EXPECT_EQ(dm.QPar.estado(), EstadoDataSet::Edicao);
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("pardes")).texto(), QStringLiteral("MARIA SOUZA LIMA"));
    // The database still has the old name while the field keeps the new one, so the user can
    // correct the cause and save again.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0 and pardes = 'MARIA SOUZA'"), codigo), 1);
    dm.Cancelar();
    EXPECT_FALSE(dm.QPar.editando());
    EXPECT_FALSE(dm.QPapel.editando());
}

TEST_F(ParceiroPapelTest, DocumentoRepetido)
{
    // a party that is already a representative: "Registro já Cadastrado!" and it is shown
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (71001, 'REPRESENTANTE', '39053344705')"));
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (71001)"));
    // a party of another role: the offer to add the role to it
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parmuncod) values (71002, 'FORNECEDOR', '11222333000181', 3550308)"));

    TDMRCATeste dm(nullptr);
    dm.Abrir(0);
    dm.Incluir();
    resp.responder(QStringLiteral("OK"));
    dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QStringLiteral("390.533.447-05"));
    // Setting the document only schedules the search; the dialog appears, and the insert is given
    // up, while events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Registro já Cadastrado!"));
    EXPECT_FALSE(dm.Editando());
    EXPECT_EQ(dm.Codigo(), 71001);

    // No: the insert is cancelled
    dm.Incluir();
    resp.responder(QStringLiteral("Não"));
    dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QStringLiteral("11.222.333/0001-81"));
    QCoreApplication::processEvents();
    // Checks just the beginning, which names the party found and shows its document formatted. The
    // question that follows is left out.
    EXPECT_TRUE(resp.ultimoTexto().trimmed().startsWith(QStringLiteral("FORNECEDOR (11.222.333/0001-81) já está cadastrado como parceiro.")));
    EXPECT_FALSE(dm.Editando());

    // Yes: the existing party takes the role; one party row, one role row
    dm.Incluir();
    resp.responder(QStringLiteral("Sim"));
    dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QStringLiteral("11222333000181"));
    QCoreApplication::processEvents();
    // The party already exists and is edited, while its role row is new. With both in Insercao the
    // save would try to write a second party.
    EXPECT_EQ(dm.QPar.estado(), EstadoDataSet::Edicao);
    EXPECT_EQ(dm.QPapel.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(dm.QPapel.campo(QStringLiteral("rcaparcod")).inteiro(), 71002);
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcnpjcpf = '11222333000181'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = 71002")), 1);

    // the save itself refuses a document stored meanwhile by someone else
    dm.Incluir();
    preencher(dm, QStringLiteral("OUTRO"), QStringLiteral("86288366757"));
    // Written after the document was typed and with no events processed in between, so the refusal
    // has to come from Gravar itself.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (71003, 'CONCORRENTE', '86288366757')"));
    EXPECT_THROW(dm.Gravar(), Excecao);
    // The one row is the competitor's; nothing of "OUTRO" was stored.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcnpjcpf = '86288366757'")), 1);
    dm.Cancelar();
}

TEST_F(ParceiroPapelTest, ExclusaoRemoveSoOPapel)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (72001, 'A EXCLUIR'), (72002, 'COM PEDIDO')"));
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (72001), (72002)"));
    // An order that points to representative 72002 makes the query registered in the constructor
    // return a row. 72001 has none and can go.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvrcaparcod) values (72002, 72002)"));
    TDMRCATeste dm(nullptr);
    dm.Abrir(72002);
    EXPECT_THROW(dm.VerificarExclusao(), Excecao);
    dm.Abrir(72001);
    dm.ExcluirPapel();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = 72001")), 0);
    // Removing the role leaves the party row, since the same party may hold other roles.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 72001")), 1);
    // The delete goes straight to the database, past the data module, so the refusal has to come
    // as ErroBanco. If it went through, ADD_FAILURE would report it.
    try {
        ExecutarComando(QStringLiteral("delete from par where parcod = 72001"));
        ADD_FAILURE() << "a party was deleted";
    } catch (const ErroBanco &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Exclusão Rejeitada. Não é possível excluir um parceiro!")));
    }
}

} // namespace
