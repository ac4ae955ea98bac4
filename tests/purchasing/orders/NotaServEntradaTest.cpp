// Water, energy and gas bills without their window: the item checks and the replaced item,
// the save's refusals (nothing written), the saved bill with its payable and document, the
// deletion and its refusal once the document moved, and the code lists of the boxes.
#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "purchasing/orders/consumo/CodigosConsumo.h"
#include "purchasing/orders/consumo/ServicoNotaServEntrada.h"
#include "support/BancoTeste.h"

namespace {

// Amounts are built from text so that they are exact decimals, with no detour through a binary
// float.
Decimal DS(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
// The status is trimmed so that padding in the column does not upset the comparisons.
QString TextoServ(int servcod) { return ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0"), servcod)).trimmed(); }

class NotaServEntradaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The session values name the company and employee that the rows below insert. The service
        // gets the same company through its constructor, so 9650 must agree in both places.
        EmpresaAtual = 9650;
        ParceiroUsuarioLogado = 9652;
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // The conf row is forced to 'N' even if it exists already, because with 'S' a saved bill
        // gets a title awaiting approval and no document. Operation 96510 has opnfcpr 'S', and the
        // tests look for the payable it yields.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan) values (9650, 'EMPRESA CONTAS', 'EMP'), (9651, 'COMPANHIA ENERGETICA', 'ENERGIA'), "
                 "(9652, 'FUNCIONARIO', '') on conflict do nothing",
                 "insert into emp (empparcod) values (9650) on conflict do nothing",
                 "insert into conf (confempparcod, confusaautorizacaocpag) values (9650, 'N') on conflict (confempparcod) do update set confusaautorizacaocpag = 'N'",
                 "insert into forn (forparcod) values (9651) on conflict do nothing",
                 "select f_criar_sequencias_empresa(9650)",
                 "insert into tc (tccod, tcdes, tccom) values (9650, 'BOLETO', 'S') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfsit) values (96510, 'ENERGIA ELETRICA', 'G', 'E', 'SE', 'S', 'A')",
                 "insert into proserv (proservcod, proservdes) values (96501, 'CONSUMO DE ENERGIA'), (96502, 'TAXA DE ILUMINACAO') on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Takes back the hook set in SetUp so that it does not stay registered for tests that do not
    // want it.
    void TearDown() override { DefinirLancamentoTitulos(nullptr); }

    // CFOP and CST are filled because GravarItem refuses an item without them. No quantity is set
    // here, yet the saved rows are expected to hold 1.
    static TItemServEntrada Item(int servico, const char *valor)
    {
        TItemServEntrada i;
        i.servico = servico;
        i.valor = DS(valor);
        i.cfop = 1253;
        i.cst = QStringLiteral("090");
        return i;
    }
    // Returns a complete bill that has not been saved: 300 + 20 = 320, due in ten days. Tests
    // spoil one field of it at a time, so it must stay acceptable to Gravar as it stands.
    TNotaServEntrada Digitar()
    {
        TDMServ dm;
        dm.Novo();
        // The bill is copied out of the data module, which ends with this function.
        TNotaServEntrada n = dm.Nota;
        n.fornecedor = 9651;
        n.operacao = 96510;
        n.cobranca = 9650;
        n.numero = 7001;
        n.serie = QStringLiteral("U");
        // Model "06" is the one that makes the connection type and voltage group below compulsory;
        // with "29" the save accepts a bill without them.
        n.modelo = QStringLiteral("06");
        n.tipoLigacao = 3;
        n.grupoTensao = QStringLiteral("12");
        n.consumo = QStringLiteral("01");
        n.emissao = QDate::currentDate();
        n.vencimento = QDate::currentDate().addDays(10);
        // Items go in through the service, so they pass the same checks as the ones under test.
        s.GravarItem(n, Item(96501, "300"));
        s.GravarItem(n, Item(96502, "20"));
        return n;
    }
    // GoogleTest constructs the fixture before it calls SetUp, so this object exists before the
    // session values and rows do.
    TServicoNotaServEntrada s{9650};
};

TEST_F(NotaServEntradaTest, ItensRecusadosESubstituidos)
{
    TNotaServEntrada n = Digitar();
    // Each case breaks one field of an otherwise valid item, so the message shows which check
    // answered. The lambdas are called on the spot to spoil a copy of a good item.
    const struct {
        const char *caso;
        TItemServEntrada item;
        QString mensagem;
    } casos[] = {
        {"sem serviço", Item(0, "10"), QStringLiteral("Informe o Serviço.")},
        {"valor zero", Item(96501, "0"), QStringLiteral("O valor Total do Serviço deve ser maior que zero.")},
        {"sem CFOP", [] { auto i = Item(96501, "10"); i.cfop = 0; return i; }(), QStringLiteral("Informe o CFOP.")},
        {"sem CST", [] { auto i = Item(96501, "10"); i.cst.clear(); return i; }(), QStringLiteral("Informe o CST.")},
    };
    // All cases run against the same bill. A refused item must leave it untouched, or the count
    // and total at the end would be off.
    for (const auto &k : casos) {
        try {
            s.GravarItem(n, k.item);
            // Reached just when the item was accepted. ADD_FAILURE records it and lets the other
            // cases run.
            ADD_FAILURE() << k.caso;
        } catch (const ErroNotaServEntrada &e) {
            EXPECT_EQ(e.mensagem(), k.mensagem) << k.caso;
        }
    }
    // the same service again replaces its item and keeps the total right
    s.GravarItem(n, Item(96501, "250"));
    // Starting from 300 + 20, replacing the 300 by 250 gives two items and 270. Appending would
    // give three items and 570.
    EXPECT_EQ(n.itens.size(), 2);
    EXPECT_EQ(n.total(), DS("270"));
}

TEST_F(NotaServEntradaTest, RecusasDaGravacaoNaoGravamNada)
{
    // Each case alters a good bill in one place. The expected text is compared as a beginning,
    // because the due-date message goes on with the dates themselves.
    const struct {
        const char *caso;
        std::function<void(TNotaServEntrada &)> alterar;
        QString inicio;
    } casos[] = {
        {"sem tipo de ligação", [](TNotaServEntrada &n) { n.tipoLigacao = 0; }, QStringLiteral("Informe o Tipo de Ligação")},
        {"sem grupo de tensão", [](TNotaServEntrada &n) { n.grupoTensao.clear(); }, QStringLiteral("Informe o Grupo de Tensão")},
        {"vencimento antes da emissão", [](TNotaServEntrada &n) { n.vencimento = n.emissao.addDays(-1); },
         QStringLiteral("A data de vencimento deve ser igual ou maior que a data de emissãoDt. Venc.: ")},
        {"sem modelo", [](TNotaServEntrada &n) { n.modelo.clear(); }, QStringLiteral("Selecione o Modelo do Serviço")},
        {"sem itens", [](TNotaServEntrada &n) { n.itens.clear(); }, QStringLiteral("Informe os itens da nota fiscal.")},
        {"sem cobrança", [](TNotaServEntrada &n) { n.cobranca = 0; }, QStringLiteral("O campo \"Cobrança\" deve ser preenchido.")},
    };
    for (const auto &k : casos) {
        // A fresh bill for every case, so that one case's change does not reach the next.
        TNotaServEntrada n = Digitar();
        k.alterar(n);
        try {
            s.Gravar(n);
            ADD_FAILURE() << k.caso;
        } catch (const ErroNotaServEntrada &e) {
            EXPECT_TRUE(e.mensagem().startsWith(k.inicio)) << k.caso << ": " << e.mensagem().toStdString();
        }
        // A refused save must leave the bill without a key, still as unsaved in memory as it is in
        // the database.
        EXPECT_EQ(n.servcod, 0) << k.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from serv where servempparcod = 9650")), 0) << k.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 9650")), 0) << k.caso;
    }
    // other models save without connection type and voltage group; the same date is accepted
    TNotaServEntrada n = Digitar();
    n.modelo = QStringLiteral("29");
    n.tipoLigacao = 0;
    n.grupoTensao.clear();
    // This is the boundary of the due-date rule: one day before the issue is refused above, the
    // same day passes.
    n.vencimento = n.emissao;
    EXPECT_GT(s.Gravar(n), 0);
}

TEST_F(NotaServEntradaTest, GravadaComTituloEDocumentoEExcluida)
{
    TNotaServEntrada n = Digitar();
    const int servcod = s.Gravar(n);
    ASSERT_GT(servcod, 0);
    EXPECT_EQ(TextoServ(servcod), QStringLiteral("FT"));
    // Both items are stored with quantity 1 although the typed bill gave none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servi where serviservcod = :0 and serviqtde = 1"), servcod), 2);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select servvltotal from serv where servcod = :0"), servcod)), DS("320"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cprtipo from cpr where cprservcod = :0"), servcod)), QStringLiteral("CPF"));
    // The instalment is joined on code and company together. A single row must carry the whole 320
    // and the typed due date, so the amount is not split.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprservcod = :0 and cprpgsta = 'E' and cprpgv = 320 and cprpgdvenc = current_date + 10"),
                     servcod),
              1);
    // Table cde links documents to titles: one side holds the document's code, the other the
    // title's.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod "
                                    "where cprservcod = :0 and docsta = 'LA'"),
                     servcod),
              1);
    // read back: due date of the title's instalment
    TDMServ dm;
    dm.Abrir(servcod, 9650);
    EXPECT_EQ(dm.Nota.itens.size(), 2);
    EXPECT_EQ(dm.Nota.vencimento, QDate::currentDate().addDays(10));
    EXPECT_EQ(dm.Nota.tipoLigacao, 3);

    // Deletion keeps the rows and marks them: the bill 'EX', its instalment 'X' and its document
    // 'EX'.
    s.Excluir(dm.Nota);
    EXPECT_EQ(TextoServ(servcod), QStringLiteral("EX"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod where cprservcod = :0 and cprpgsta = 'X'"), servcod), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod "
                                    "where cprservcod = :0 and docsta = 'EX'"),
                     servcod),
              1);
    // deleted again: its document is no longer open
    try {
        // The refusal names the finance side and not the bill's own status, so the check on
        // documents answers first when the bill has one. A bill without documents gets the other
        // message, as the next test shows.
        s.Excluir(dm.Nota);
        ADD_FAILURE() << "deleted twice";
    } catch (const ErroNotaServEntrada &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não é possível excluir essa nota de serviço pois o financeiro já foi alterado."));
    }
}

TEST_F(NotaServEntradaTest, FinanceiroAlteradoRecusaExclusaoEAprovacaoNaoGeraDocumento)
{
    TNotaServEntrada n = Digitar();
    const int servcod = s.Gravar(n);
    // Moves the document out of 'LA' directly in the database, as a later step in finance would.
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod in (select cdedoccod from cde join cpr on cprcod = cdecprpgcprcod "
                                   "where cprservcod = :0)"),
                    servcod);
    try {
        s.Excluir(n);
        ADD_FAILURE() << "deleted";
    } catch (const ErroNotaServEntrada &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não é possível excluir essa nota de serviço pois o financeiro já foi alterado."));
    }
    // The refused deletion must not have touched the bill's status.
    EXPECT_EQ(TextoServ(servcod), QStringLiteral("FT"));
    // a company that approves payables first: title and instalment "P", no document
    ExecutarComando(QStringLiteral("update conf set confusaautorizacaocpag = 'S' where confempparcod = 9650"));
    TNotaServEntrada p = Digitar();
    // The first bill is still alive under 7001, so the second takes its own number.
    p.numero = 7002;
    const int outro = s.Gravar(p);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cprsta from cpr where cprservcod = :0"), outro)), QStringLiteral("P"));
    // Without a link row there is no document, so the deletion below cannot depend on finding one.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join cpr on cprcod = cdecprpgcprcod where cprservcod = :0"), outro), 0);
    // The bill is deleted straight after the save, without reading it back, which relies on Gravar
    // leaving the new key in p.
    s.Excluir(p);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod where cprservcod = :0 and cprpgsta = 'X'"), outro), 1);
    try {
        // With no document to object to, the bill's own status is what stops the second deletion.
        s.Excluir(p);
        ADD_FAILURE() << "deleted twice";
    } catch (const ErroNotaServEntrada &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esse nota de serviço já está excluída."));
    }
}

// A plain TEST without the database fixture: these lists come from code, not from tables.
TEST(CodigosConsumoTest, ListasDosCodigos)
{
    EXPECT_EQ(ItensModeloConsumo().size(), 5);
    EXPECT_EQ(ItensGrupoTensao().size(), 15);
    EXPECT_EQ(ItensCodigoConsumo(QStringLiteral("06")).size(), 9);
    // An unknown model still yields one entry instead of an empty list, so a box filled from it
    // has something at index 0.
    EXPECT_EQ(ItensCodigoConsumo(QStringLiteral("99")).size(), 1);
    const QStringList agua = ItensCodigoConsumo(QStringLiteral("29"));
    // The first real code sits at index 1, after a leading entry. Inserting anything before it
    // would shift the indexes the boxes work with.
    EXPECT_EQ(agua.at(1), QStringLiteral("00 - 01 registro consolidando os documentos de consumo residencial até R$ 50,00"));
    EXPECT_TRUE(agua.contains(QStringLiteral("96 - 01 registro consolidando os documentos de outros tipos de consumo de R$ 500,01 a R$ 1.000,00")));
    // The last argument matches the length of the code at the start of the entry: 2 for "27" here,
    // 1 for the connection type "2" below.
    EXPECT_EQ(IndiceDoCodigo(agua, QStringLiteral("27"), 2), agua.indexOf(QStringLiteral(
                                                                  "27 - 01 registro por documento fiscal de consumo comercial/industrial acima de R$ 1.000,01")));
    EXPECT_EQ(CodigoDoItem(ItensTipoLigacao().at(2), 1), QStringLiteral("2"));
}

} // namespace
