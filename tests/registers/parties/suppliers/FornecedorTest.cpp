// The supplier register's data: document and state-registration checks, the supplier saved
// with its lists in one transaction, the reverse mappings unique per company, supplier and
// outgoing code, a failed save that writes nothing and keeps what was typed, and the delete.
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/session/Sessao.h"
#include "registers/parties/suppliers/DMForn.h"
#include "registers/parties/suppliers/MapeamentoReverso.h"
#include "registers/parties/suppliers/ProdutoTributacaoFornecedor.h"
#include "shell/Migrador.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCoreApplication>

namespace {


// Base for the register tests: it seeds the rows the tests refer to by number, selects company 800
// and, after each test, checks that the dialogs matched the script. preencher types through the
// data module, so the register's rules apply; inserirFornecedor goes straight to the tables, so
// its values have to satisfy those rules by themselves.
class FornecedorTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Company 800 is three rows under one code, in par, emp and conf. The inserts tolerate
        // rows that already exist and leave them unchanged.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (800, 'EMPRESA FORNECEDORES') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (800) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (800) on conflict do nothing"));
        // A separate update, because the insert above does nothing to a conf row that is already
        // there; this way the flag is 'N' in both cases.
        ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'N' where confempparcod = 800"));
        // Two municipalities in different states, so a test can change the state that a
        // registration is checked against by changing only parmuncod.
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (3509502, 'CAMPINAS', 'SP'), "
                                       "(3304557, 'RIO DE JANEIRO', 'RJ') on conflict do nothing"));
        // Two outgoing codes ('S') and two incoming ones ('E'): enough for two separate mappings,
        // or for moving 5102 from 1102 to 1403.
        ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat) values (5102, 'VENDA', 'S'), (1102, 'COMPRA', 'E'), "
                                       "(5405, 'VENDA ST', 'S'), (1403, 'COMPRA ST', 'E') on conflict do nothing"));
        // The tests also pass 800 by hand to the mapping calls. The two must agree, because the
        // lists that Abrir loads show only the current company's rows.
        EmpresaAtual = 800;
        // The responder is a single shared instance, so answers or counts left by an earlier test
        // have to go before this one starts.
        resp.limpar();
    }
    void TearDown() override
    {
        // Together these make the dialog script exact: a dialog without a queued answer fails the
        // test, and so does a queued answer that was never used. A test that expects no question
        // therefore just queues nothing.
        EXPECT_EQ(resp.naoEsperados(), 0);
        EXPECT_EQ(resp.pendentes(), 0);
    }
    // a new supplier typed with every required field
    void preencher(TDMForn &dm, const QString &nome, const QString &documento, const QString &inscricao, int municipio = 3509502,
                   const QString &tipo = QStringLiteral("RE"))
    {
        // Both shortcuts set values through the fields' own setter, so an invalid document would
        // already throw here. The caller must have called Incluir first, so that there is a row to
        // fill.
        auto par = [&](const char *c, const QVariant &v) { dm.QPar.campo(QString::fromLatin1(c)).definirValor(v); };
        auto forn = [&](const char *c, const QVariant &v) { dm.QueryForn.campo(QString::fromLatin1(c)).definirValor(v); };
        par("parcnpjcpf", documento);
        // Setting the document leaves a step waiting in the event loop. Draining it here makes it
        // run at a known point, before the remaining fields are typed.
        QCoreApplication::processEvents();   // the duplicate step finds nobody
        par("parierg", inscricao);
        par("pardes", nome);
        // Only the first 20 characters are used: "REVENDA SEM DOCUMENTO" has 21 and becomes
        // "REVENDA SEM DOCUMENT".
        par("parfan", nome.left(20));
        par("parrua", QStringLiteral("RUA UM"));
        par("parbai", QStringLiteral("CENTRO"));
        par("parcep", QStringLiteral("13010000"));
        // The municipality decides which state's rule applies to parierg. That check waits for
        // Gravar, so the registration can be typed before the municipality.
        par("parmuncod", municipio);
        par("parpaiscod", 1058);
        par("pardddfone", QStringLiteral("19"));
        par("parfone", QStringLiteral("32321000"));
        forn("forpze", 7);
        // Untidy on purpose: out of order, with a space and an empty item. Saving has to turn it
        // into "30;60;90".
        forn("forcpg", QStringLiteral("60; 30;;90"));
        // The default type "RE" requires a document, so a caller passing "*" gets a supplier that
        // cannot be saved until its type changes.
        forn("fortforcod", tipo);
    }
    // a complete service supplier written straight into the tables
    static void inserirFornecedor(int codigo, const QString &nome)
    {
        // The parameters are numbered from :0, and :1 appears twice, so the one name fills both
        // pardes and parfan. The document "*" is how the table holds a supplier without one.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parrua, parbai, parcep, parmuncod, parpaiscod, "
                                       "pardddfone, parfone) values (:0, :1, :1, '*', 'RUA', 'BAIRRO', '13010000', 3509502, 1058, '19', '3232')"),
                        {codigo, nome});
        // Type 'SE' goes with the "*" document above: with 'RE' a later Gravar on this supplier
        // would be refused.
        ExecutarComando(QStringLiteral("insert into forn (forparcod, fortforcod, forpze, forcpg, fortf) values (:0, 'SE', 1, '30', 'F')"), codigo);
    }
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

// Two moments of validation are covered: the document is refused as soon as it is set, the state
// registration only on Gravar. One data module goes through both refusals and is then corrected
// and saved.
TEST_F(FornecedorTest, DocumentoEInscricaoInvalidosSaoRecusados)
{
    TDMForn dm(nullptr);
    dm.Abrir(0);
    dm.Incluir();
    EXPECT_EQ(dm.QueryForn.estado(), EstadoDataSet::Insercao);
    // preencher never sets this field, so the 'F' comes from Incluir; the last query checks that
    // it reaches the table.
    EXPECT_EQ(dm.QueryForn.campo(QStringLiteral("fortf")).texto(), QStringLiteral("F"));

    // an invalid CNPJ: the system's warning and the field keeps what it had
    resp.responder(QStringLiteral("OK"));
    // Only the last check digit is wrong: the same number ending in 17 is accepted below. Abortar
    // follows a warning already shown, so the text is read from the responder and not from the
    // exception.
    EXPECT_THROW(dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QStringLiteral("61.234.567/0001-18")), Abortar);
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Informe um CNPJ válido."));
    EXPECT_TRUE(dm.QPar.campo(QStringLiteral("parcnpjcpf")).texto().isEmpty());

    // a valid CNPJ with a state registration that is not valid for the municipality's state
    preencher(dm, QStringLiteral("ALIMENTOS TESTE LTDA"), QStringLiteral("61.234.567/0001-17"), QStringLiteral("110306869117"));
    // A try block instead of EXPECT_THROW, because both the message and the field it points to are
    // checked.
    try {
        dm.Gravar();
        ADD_FAILURE() << "an invalid state registration was saved";
    } catch (const TExcecaoDataSet &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Inscrição Estadual para Entrega está Inválida para o estado SP."));
        EXPECT_EQ(e.campo()->nome(), QStringLiteral("parierg"));
    }
    // The search uses bare digits, the form in which a document is stored; searching for the
    // punctuated text would give 0 even if the row had been saved.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcnpjcpf = '61234567000117'")), 0);
    EXPECT_EQ(dm.QPar.estado(), EstadoDataSet::Insercao) << "the user corrects and saves again";
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("pardes")).texto(), QStringLiteral("ALIMENTOS TESTE LTDA"));

    // the same registration belongs to another state: refused there too
    dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(3304557);
    EXPECT_THROW(dm.Gravar(), TExcecaoDataSet);
    dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(3509502);
    // Ends in 6 where the refused number ended in 7, and is typed with dots where that one had
    // none, so punctuation must not affect the check.
    dm.QPar.campo(QStringLiteral("parierg")).definirValor(QStringLiteral("110.306.869.116"));
    dm.Gravar();
    // Read after Gravar, when the supplier has its final code.
    const int codigo = dm.Codigo();
    // The join makes one count cover both tables: the result is 1 only if the par row and the forn
    // row were written under the same code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from forn join par on parcod = forparcod where forparcod = :0 and "
                                    "parcnpjcpf = '61234567000117' and forcpg = '30;60;90' and fortf = 'F'"),
                     codigo),
              1)
        << "document stored as digits, payment days ordered";
}

// The form starts with a document fault, then gets one fault at a time, each put right before the
// next. The closing Gravar shows that none of the refusals spoiled the row being inserted.
TEST_F(FornecedorTest, RegrasDoTipoEDosCamposObrigatorios)
{
    TDMForn dm(nullptr);
    dm.Abrir(0);
    dm.Incluir();
    // "*" passes as a value when typed but counts as no document for type "RE", so the refusal
    // comes from Gravar.
    preencher(dm, QStringLiteral("REVENDA SEM DOCUMENTO"), QStringLiteral("*"), QString());
    try {
        dm.Gravar();
        ADD_FAILURE();
    } catch (const TExcecaoDataSet &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É obrigatório o campo C.N.P.J./C.P.F. quando fornecedor for do tipo Revenda."));
    }
    // service suppliers may have no document
    dm.QPar.campo(QStringLiteral("parcnpjcpf")).definirValor(QString());
    // Lower case on purpose: the final query looks for 'SE', so the code must be in capitals by
    // the time it is stored.
    dm.QueryForn.campo(QStringLiteral("fortforcod")).definirValor(QStringLiteral("se"));
    // Each case is a field, a bad value and the message it must give. fortforcod appears twice
    // because an empty type and an unknown one are reported differently.
    struct Caso {
        const char *campo;
        QVariant valor;
        const char *mensagem;
    } faltas[] = {
        {"forpze", QVariant(), "Preencha o campo Prazo de Entrega."},
        {"fortforcod", QString(), "Preencha o campo Tipo."},
        {"fortforcod", QStringLiteral("XX"), "Código \"Tipo\" inexistente!"},
        {"forcpg", QString(), "É obrigatório o preenchimento do campo \"Condições de Pagamento\""},
    };
    for (const Caso &c : faltas) {
        SCOPED_TRACE(c.campo);
        TCampo &campo = dm.QueryForn.campo(QString::fromLatin1(c.campo));
        // A copy of the good value, put back at the end of the pass. Without that, the empty
        // forpze of the first case would still be there in the later ones and could be reported in
        // place of their own fault.
        const QVariant antes = campo.valor();
        campo.definirValor(c.valor);
        try {
            dm.Gravar();
            ADD_FAILURE() << "saved without " << c.campo;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        campo.definirValor(antes);
    }
    // Setting an unknown municipality is accepted; it is looked up on Gravar.
    dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(9999999);
    try {
        dm.Gravar();
        ADD_FAILURE();
    } catch (const TExcecaoDataSet &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não foi encontrado um município com o código informado."));
    }
    dm.QPar.campo(QStringLiteral("parmuncod")).definirValor(3509502);
    dm.Gravar();
    // The document was set to an empty text above, yet the row is found under '*': saving turns an
    // empty document into that mark.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from forn join par on parcod = forparcod where forparcod = :0 and parcnpjcpf = '*' "
                                    "and fortforcod = 'SE'"),
                     dm.Codigo()),
              1);
}

// Follows a supplier from lists typed before it has a code, through the first save that gives them
// one, to later edits of its products and representatives. The steps build on each other, so their
// order matters.
TEST_F(FornecedorTest, NovoFornecedorGravaComSuasListas)
{
    // The representative's name and short name differ, so the later check on rep_des shows that
    // the list displays pardes, not parfan.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (81001, 'REPRESENTANTE UM', 'REP UM') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into rep (repparcod) values (81001) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cst_ipi (cst_ipicod, cst_ipides) values ('50', 'SAIDA TRIBUTADA') on conflict do nothing"));

    TDMForn dm(nullptr);
    dm.Abrir(0);
    dm.Incluir();
    // "ISENTO" is accepted in place of a registration number.
    preencher(dm, QStringLiteral("BEBIDAS LISTAS S/A"), QStringLiteral("45876543000105"), QStringLiteral("ISENTO"));
    // A plain member of the data module and not a field of QueryForn. Gravar carries it into
    // forn.forcn, which is queried below.
    dm.CondicoesNegociacao = QStringLiteral("Bonificação de 1 caixa a cada 50.");

    // typed before the first save: they carry the code 0 until then
    TDataSet &rep = dm.FornRep.Q;
    rep.acrescentar();
    // acrescentar has already filled in the supplier's code, and the test types only the
    // representative.
    EXPECT_EQ(rep.campo(QStringLiteral("fornrep_forparcod")).inteiro(), 0);
    rep.campo(QStringLiteral("fornrep_repparcod")).definirValor(81001);
    rep.gravar();
    // The arguments after the layout are the editing flag, the company, the supplier, the outgoing
    // code and the incoming code. The supplier is 0 here to match the other unsaved rows.
    EXPECT_EQ(IncluirMapeamento(dm.CFOPReverso.Q, LayoutCFOPReverso(), true, 800, 0, QStringLiteral("5102"), QStringLiteral("1102")),
              TInclusaoMapeamento::Incluida);
    // The description is available as soon as the pair is included, before anything is saved.
    EXPECT_EQ(dm.CFOPReverso.Q.campo(QStringLiteral("des_saida")).texto(), QStringLiteral("VENDA"));
    EXPECT_EQ(IncluirMapeamento(dm.CFOPReverso.Q, LayoutCFOPReverso(), true, 800, 0, QStringLiteral("5405"), QStringLiteral("1403")),
              TInclusaoMapeamento::Incluida);
    // CST codes are text, so the leading zero of "01" is part of the code.
    EXPECT_EQ(IncluirMapeamento(dm.CSTReverso.Q, LayoutCSTReverso(), true, 800, 0, QStringLiteral("01"), QStringLiteral("50")),
              TInclusaoMapeamento::Incluida);
    EXPECT_EQ(IncluirMapeamento(dm.CSTIPIReverso.Q, LayoutCSTIPIReverso(), true, 800, 0, QStringLiteral("50"), QStringLiteral("00")),
              TInclusaoMapeamento::Incluida);
    // Gives the supplier its code and writes the lists under it in place of the 0 they carried.
    dm.Gravar();
    const int codigo = dm.Codigo();
    // An assertion that stops the test, since everything below looks up rows by this code.
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fornrep where fornrep_forparcod = :0 and fornrep_repparcod = 81001"), codigo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop_reverso where cfoprevempparcod = 800 and cfoprevforparcod = :0"), codigo), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cst_reverso where cstrevforparcod = :0 and cstrevcstreverso = '50'"), codigo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cst_ipi_reverso where cst_ipi_rev_forparcod = :0"), codigo), 1);
    // A row left at 0 would belong to no supplier; the counts by code above would not show where
    // it went.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop_reverso where cfoprevforparcod <= 0")), 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select forcn from forn where forparcod = :0"), codigo)),
              QStringLiteral("Bonificação de 1 caixa a cada 50."));
    // shown again as saved
    EXPECT_EQ(dm.CFOPReverso.Q.quantidadeRegistros(), 2);
    EXPECT_EQ(dm.FornRep.Q.campo(QStringLiteral("rep_des")).texto(), QStringLiteral("REPRESENTANTE UM"));
    EXPECT_EQ(dm.CondicoesNegociacao, QStringLiteral("Bonificação de 1 caixa a cada 50."));

    // the entry tax group of a product whose main supplier it is
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (81501, 'REFRIGERANTE 2L') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into gtentr (gtentrcod, gtentr_des) values (81, 'ST') on conflict do nothing"));
    // This row makes the new supplier the product's main one for company 800. The description
    // query depends on it: the same product asked for under codigo + 1 gives an empty text.
    ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod) values (800, 81501, :0)"), codigo);
    EXPECT_EQ(ValorTexto(SelecionarValor(SQLDescricaoProdutoFornecedor(800, codigo), 81501)), QStringLiteral("REFRIGERANTE 2L"));
    EXPECT_EQ(ValorTexto(SelecionarValor(SQLDescricaoProdutoFornecedor(800, codigo + 1), 81501)), QString());
    // The product is valid, so the refusal comes from the editing state alone. After Alterar the
    // same call succeeds, while product 0 is reported as missing.
    EXPECT_EQ(IncluirProdutoTributacao(dm.FTP.Q, dm.FornecedorEmEdicao(), codigo, 81501, 81), TInclusaoProduto::ForaDeEdicao);
    dm.Alterar();
    EXPECT_EQ(IncluirProdutoTributacao(dm.FTP.Q, dm.FornecedorEmEdicao(), codigo, 0, 81), TInclusaoProduto::FaltaProduto);
    EXPECT_EQ(IncluirProdutoTributacao(dm.FTP.Q, dm.FornecedorEmEdicao(), codigo, 81501, 81), TInclusaoProduto::Incluida);
    // a representative row with code 0 is not posted
    rep.acrescentar();
    // The refused row is still open after the exception, so cancelar drops it before the supplier
    // is saved.
    EXPECT_THROW(rep.gravar(), TExcecaoDataSet);
    rep.cancelar();
    dm.Gravar();
    // Contar returns the query's first column as a number, so 81 here is the stored tax group and
    // not a count of rows.
    EXPECT_EQ(Contar(QStringLiteral("select fptgtentrcod from fpt where fptforparcod = :0 and fptprocod = 81501"), codigo), 81);

    // removing the representative asks with its name; "Não" keeps it, and outside editing nothing is asked
    EXPECT_THROW(rep.excluir(), Abortar);
    dm.Alterar();
    resp.responder(QStringLiteral("Não"));
    EXPECT_THROW(rep.excluir(), Abortar);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("o Representante :REPRESENTANTE UM deste fornecedor?")));
    EXPECT_EQ(rep.quantidadeRegistros(), 1);
    resp.responder(QStringLiteral("Sim"));
    rep.excluir();
    // The removal is checked in the table only after this, because the lists are written with the
    // supplier.
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fornrep where fornrep_forparcod = :0"), codigo), 0);
}

// Uniqueness is checked on two levels: IncluirMapeamento updates an existing pair instead of
// adding a second, and the tables refuse duplicates that come from direct SQL.
TEST_F(FornecedorTest, MapeamentoReversoUnicoPorEmpresaFornecedorESaida)
{
    inserirFornecedor(82001, QStringLiteral("FORN A"));
    inserirFornecedor(82002, QStringLiteral("FORN B"));
    TDMForn dm(nullptr);
    dm.Abrir(82001);
    ASSERT_TRUE(dm.PossuiRegistro());
    TDataSet &q = dm.CFOPReverso.Q;
    // in browse: the pair is not written
    EXPECT_EQ(IncluirMapeamento(q, LayoutCFOPReverso(), dm.FornecedorEmEdicao(), 800, 82001, QStringLiteral("5102"), QStringLiteral("1102")),
              TInclusaoMapeamento::ForaDeEdicao);
    // empty codes are refused before anything else
    EXPECT_EQ(IncluirMapeamento(q, LayoutCSTIPIReverso(), true, 800, 82001, QString(), QStringLiteral("00")), TInclusaoMapeamento::FaltaSaida);
    EXPECT_EQ(LayoutCSTIPIReverso().mensagemSaida, QStringLiteral("Preencha o CST IPI de saída ( informado no XML da nota )."));
    EXPECT_EQ(IncluirMapeamento(q, LayoutCFOPReverso(), true, 800, 82001, QStringLiteral("5102"), QString()), TInclusaoMapeamento::FaltaEntrada);
    EXPECT_EQ(LayoutCFOPReverso().mensagemEntrada, QStringLiteral("Preencha o CFOP de Entrada."));

    dm.Alterar();
    EXPECT_EQ(IncluirMapeamento(q, LayoutCFOPReverso(), true, 800, 82001, QStringLiteral("5102"), QStringLiteral("1102")),
              TInclusaoMapeamento::Incluida);
    // 5102 is already in the list, so its entry code changes from 1102 to 1403 in the same row.
    // The result is Alterada and the list still has one row.
    EXPECT_EQ(IncluirMapeamento(q, LayoutCFOPReverso(), true, 800, 82001, QStringLiteral("5102"), QStringLiteral("1403")),
              TInclusaoMapeamento::Alterada);
    EXPECT_EQ(q.quantidadeRegistros(), 1);
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop_reverso where cfoprevforparcod = 82001")), 1);
    // Again Contar reads a value: the entry code that was stored.
    EXPECT_EQ(Contar(QStringLiteral("select cfoprevcfopcodreverso from cfop_reverso where cfoprevforparcod = 82001 and cfoprevcfopcod = 5102")),
              1403);

    // another supplier, and another company of the same supplier, may map the same code differently
    ExecutarComando(QStringLiteral("insert into cfop_reverso values (800, 82002, 5102, 1102), (1, 82001, 5102, 1102)"));
    // but never twice for one company, supplier and outgoing code
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into cfop_reverso values (800, 82001, 5102, 1102)")), ErroBanco);
    // No earlier row exists in this table for the supplier, so the two rows of the statement
    // collide with each other, on '01', despite their different entry codes.
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into cst_reverso values (800, 82001, '01', '50'), (800, 82001, '01', '70')")), ErroBanco);
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into cst_ipi_reverso values (800, 82001, '50', '00'), (800, 82001, '50', '49')")),
                 ErroBanco);
    // Reopening reads the list again. The table now holds two rows for 82001, one for company 800
    // and one for company 1, and only the first may appear.
    dm.Abrir(82001);
    EXPECT_EQ(dm.CFOPReverso.Q.quantidadeRegistros(), 1) << "the list shows the logged company's mappings only";
}

// Forces a failure late in the save, so that earlier writes have to be undone, then corrects the
// cause and saves again from the same data module without typing anything else.
TEST_F(FornecedorTest, GravacaoQueFalhaNaoGravaNadaEGuardaODigitado)
{
    TDMForn dm(nullptr);
    dm.Abrir(0);
    // A baseline count, because the failed save also writes to par before it stops.
    const int partes = Contar(QStringLiteral("select count(*) from par"));
    dm.Incluir();
    preencher(dm, QStringLiteral("DOCES FALHA LTDA"), QStringLiteral("27112233000132"), QStringLiteral("ISENTO"));
    dm.CondicoesNegociacao = QStringLiteral("prazo especial");
    IncluirMapeamento(dm.CFOPReverso.Q, LayoutCFOPReverso(), true, 800, 0, QStringLiteral("5102"), QStringLiteral("1102"));
    // a code the table cannot hold makes the last write of the save fail
    IncluirMapeamento(dm.CSTIPIReverso.Q, LayoutCSTIPIReverso(), true, 800, 0, QStringLiteral("501"), QStringLiteral("00"));
    // "501" has three characters where the valid codes have two. Nothing complains when it is
    // included, so the error appears only when the row is written.
    EXPECT_THROW(dm.Gravar(), Excecao);
    // The failed save must also let go of the transaction, leaving it without an owner for the
    // second attempt.
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes) << "nothing of the save is committed";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop_reverso where cfoprevcfopcod = 5102 and cfoprevempparcod = 800")), 0);
    EXPECT_EQ(dm.QPar.estado(), EstadoDataSet::Insercao);
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("pardes")).texto(), QStringLiteral("DOCES FALHA LTDA"));
    // The rows must still count as unsaved. If the failed attempt had marked them as written, the
    // second Gravar would leave the CFOP mapping out of the table.
    EXPECT_TRUE(dm.CFOPReverso.Q.atualizacoesPendentes()) << "the lists keep what was typed";
    EXPECT_EQ(dm.CondicoesNegociacao, QStringLiteral("prazo especial"));

    // corrected, it saves with the code it was given
    const int codigo = dm.QPar.campo(QStringLiteral("parcod")).inteiro();
    // Locating the pair makes it the current row, and excluir acts on the current row. The test
    // stops here if it is not found, so that no other row is removed.
    ASSERT_TRUE(LocalizarMapeamento(dm.CSTIPIReverso.Q, LayoutCSTIPIReverso(), QStringLiteral("501")));
    // Unlike the removal of a representative, this asks nothing, so no answer is queued.
    dm.CSTIPIReverso.Q.excluir();
    dm.Gravar();
    EXPECT_EQ(dm.Codigo(), codigo);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop_reverso where cfoprevforparcod = :0"), codigo), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select forcn from forn where forparcod = :0"), codigo)), QStringLiteral("prazo especial"));
}

// The supplier has two references that block the delete, a purchase order and an invoice, plus
// rows in fornrep and cfop_reverso that do not. The blocking ones are removed one at a time.
TEST_F(FornecedorTest, ExclusaoRecusadaPelaPrimeiraReferenciaEDepoisSoDoFornecedor)
{
    inserirFornecedor(83001, QStringLiteral("FORN EXCLUIR"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (83002, 'REP EXCLUIR') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into rep (repparcod) values (83002) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into fornrep values (83001, 83002)"));
    ExecutarComando(QStringLiteral("insert into cfop_reverso values (800, 83001, 5102, 1102)"));
    ExecutarComando(QStringLiteral("insert into pc (pccod, pcforparcod) values (83001, 83001)"));
    ExecutarComando(QStringLiteral("insert into nf (nfparcod, nfnum) values (83001, 1)"));
    TDMForn dm(nullptr);
    dm.Abrir(83001);
    try {
        dm.VerificarExclusao();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        // The invoice blocks the delete too, but only the first reference found is reported.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Exclusão Rejeitada. Fornecedor está sendo utilizado em Pedidos de Compra!"));
    }
    ExecutarComando(QStringLiteral("delete from pc where pccod = 83001"));
    // With the order gone the invoice still blocks, and ExcluirPapel refuses without
    // VerificarExclusao being called first.
    EXPECT_THROW(dm.ExcluirPapel(), Excecao);
    ExecutarComando(QStringLiteral("delete from nf where nfparcod = 83001"));
    // Nothing blocks any more. The representative link did not stand in the way and is removed
    // together with the forn row.
    dm.ExcluirPapel();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from forn where forparcod = 83001")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fornrep where fornrep_forparcod = 83001")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 83001")), 1) << "the party stays";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop_reverso where cfoprevforparcod = 83001")), 1) << "the mappings stay";
}

// The demo suppliers load with the demo data and pass every rule of the register.
class FornecedorDemoTest : public TesteComBanco {};

// Opens, edits and saves each demo supplier unchanged. The fixture adds no setup of its own, so
// company 800 and its rows are absent and the data comes from the demo load alone.
TEST_F(FornecedorDemoTest, FornecedoresDaDemonstracaoPassamNasRegras)
{
    // The load is tried on a database without companies; the test stops if one is already there.
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from emp")), 0);
    TMigrador m(BancoTeste::principal());
    ASSERT_TRUE(m.carregarDemonstracao());
    // The demo mappings belong to company 1, so the register has to be opened as that company.
    EmpresaAtual = 1;
    auto consulta = AbrirConsulta(QStringLiteral("select forparcod from forn order by forparcod"));
    QList<int> codigos;
    // The codes are collected before any supplier is opened, so the query is not being read while
    // its table is saved to.
    for (consulta->primeiro(); !consulta->eof(); consulta->proximo()) codigos << consulta->valor(0).toInt();
    EXPECT_GE(codigos.size(), 5);
    // saving every supplier keeps the reverse mappings the demo gave the company
    const int reversos = Contar(QStringLiteral("select count(*) from cfop_reverso where cfoprevempparcod = 1"));
    EXPECT_GE(reversos, 3);
    TDMForn dm(nullptr);
    for (int codigo : codigos) {
        SCOPED_TRACE(codigo);
        dm.Abrir(codigo);
        ASSERT_TRUE(dm.PossuiRegistro());
        dm.Alterar();
        // A refusal is recorded and the loop goes on, so one run reports each supplier that breaks
        // a rule, with its code from the trace.
        EXPECT_NO_THROW(dm.Gravar());
        // A failed save leaves the supplier in edit; cancelling lets the next one be opened from a
        // browsing state.
        if (dm.Editando()) dm.Cancelar();
    }
    // Equal counts show that saving a supplier nobody changed neither drops nor duplicates its
    // mappings.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfop_reverso where cfoprevempparcod = 1")), reversos);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fornrep")), 2);
}

} // namespace
