// The freight bill without its window: the checks before posting, the save (bill, instalments,
// title and documents, invoice links, freight spread over the items with their costs), the
// alteration, the deletion, and two stations saving at once.
#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/orders/frete/ServicoConhecimentoFrete.h"
#include "support/BancoTeste.h"

#include <atomic>
#include <thread>

namespace {

Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
QString T(const QString &sql, const QVariant &a = {}) { return ValorTexto(SelecionarValor(sql, a)).trimmed(); }
Decimal V(const QString &sql, const QVariant &a = {}) { return ValorDecimal(SelecionarValor(sql, a)); }

// company 9640, carrier 9641 (CNPJ 11222333000181), supplier of the carried invoices 9642,
// employee 9643; operation 96410 "CT" with titles and freight into costs, 96411 without
// titles; invoice 96420 (nº 1001, products 600,00: 10 x 6 of 96401) and 96421 (nº 1002,
// 400,00: 40 of 96402); 96401's last entry is invoice 1001, 96402's another one
class ConhecimentoFreteTest : public TesteComBanco {
protected:
    static constexpr int Empresa = 9640, Transportadora = 9641, Fornecedor = 9642;
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 9643;
        RegistrarRotinasPreco();
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan, parcnpjcpf) values (9640, 'EMPRESA FRETE', 'EMP', '99888777000166'), "
                 "(9641, 'TRANSPORTADORA RAPIDA', 'RAPIDA', '11222333000181'), (9642, 'FORNECEDOR MERCADORIA', 'FORN', '44555666000172'), "
                 "(9643, 'FUNCIONARIO', '', '') on conflict do nothing",
                 "insert into emp (empparcod) values (9640) on conflict do nothing",
                 "insert into conf (confempparcod, confusaautorizacaocpag) values (9640, 'N') on conflict (confempparcod) do update set confusaautorizacaocpag = 'N'",
                 "insert into forn (forparcod) values (9641), (9642) on conflict do nothing",
                 "select f_criar_sequencias_empresa(9640)",
                 "insert into tc (tccod, tcdes) values (9640, 'BOLETO') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcv, opnfsit) values "
                 "(96410, 'FRETE SOBRE COMPRAS', 'G', 'E', 'CT', 'S', 'S', 'A'), (96411, 'FRETE SEM FINANCEIRO', 'G', 'E', 'CT', 'N', 'N', 'A')",
                 "insert into pro (procod, prodes) values (96401, 'ARROZ FRETE'), (96402, 'FEIJAO FRETE')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult) values (96401, 96401, 'FARDO', 'FD', 6), (96402, 96402, 'UN', 'UN', 1)",
                 "insert into est (estempparcod, estprocod, estnfultentr, estserieultentr, estforparcodultentr, estvlfreteultentr) values "
                 "(9640, 96401, 1001, '1', 9642, 0), (9640, 96402, 7777, '1', 9642, 0.5)",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvlpro, nfvl) values "
                 "(96420, 9640, 9642, 1001, '1', 'SA', 600, 600), (96421, 9640, 9642, 1002, '1', 'SA', 400, 400), "
                 "(96422, 9640, 9642, 1003, '1', 'SA', 300, 300)",
                 "insert into nfi (nfinfcod, nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl) values "
                 "(96420, 1001, '1', 9642, 9640, 96401, 96401, 10, 6, 600), (96421, 1002, '1', 9642, 9640, 96402, 96402, 40, 1, 400), "
                 "(96422, 1003, '1', 9642, 9640, 96402, 96402, 30, 1, 300)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override { DefinirLancamentoTitulos(nullptr); }

    // model "08", 100,00, the two invoices, two instalments of 50,00
    TConhecimentoFrete Digitar(int numero = 500)
    {
        TConhecimentoFrete c = s.Novo();
        auto d = [&](const char *col, const QVariant &v) { c.definir(QString::fromLatin1(col), v); };
        d("cfrete_conhecimento", numero);
        d("cfrete_serie", QStringLiteral("1"));
        d("cfrete_modelo", QStringLiteral("08"));
        d("cfrete_opnfcod", 96410);
        d("cfrete_fornecedor_cod", Transportadora);
        d("cfrete_frete", QStringLiteral("1"));
        d("cfrete_demi", QDate::currentDate());
        d("cfrete_dlan", QDate::currentDate());
        d("cfrete_cfop", QStringLiteral("1352"));
        d("cfrete_cst", QStringLiteral("000"));
        d("cfrete_cstpiscofinscod", QStringLiteral("50"));
        for (const char *v : {"cfrete_comp_bcicms", "cfrete_comp_aliqicms", "cfrete_comp_vicms", "cfrete_comp_isento", "cfrete_comp_outros",
                              "cfrete_vl_bc_pis", "cfrete_aliq_pis", "cfrete_vl_pis", "cfrete_vl_bc_cofins", "cfrete_aliq_cofins", "cfrete_vl_cofins"})
            d(v, QVariant::fromValue(Decimal()));
        d("cfrete_comp_totalserv", QVariant::fromValue(D("100")));
        c.notas = {{96420, 1001, Fornecedor, Empresa, QStringLiteral("1"), QStringLiteral("FORNECEDOR MERCADORIA")},
                   {96421, 1002, Fornecedor, Empresa, QStringLiteral("1"), QStringLiteral("FORNECEDOR MERCADORIA")}};
        c.parcelas = {{1, 9640, QStringLiteral("BOLETO"), D("50"), QDate::currentDate().addDays(30)},
                      {2, 9640, QStringLiteral("BOLETO"), D("50"), QDate::currentDate().addDays(60)}};
        c.parcelasAlteradas = true;
        return c;
    }
    int titulosAtivos(int numero)
    {
        return Contar(QStringLiteral("select count(distinct cprcod) from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                     "where cprempparcod = 9640 and cprmodg = 'CT' and cprdocnum = :0 and cprpgsta <> 'X'"),
                      numero);
    }
    TServicoConhecimentoFrete s{TModoConhecimento::Entrada, Empresa};
};

TEST_F(ConhecimentoFreteTest, GravaConhecimentoComFinanceiroVinculosERateio)
{
    TConhecimentoFrete c = Digitar();
    const int id = s.Gravar(c);
    ASSERT_GT(id, 0);
    EXPECT_EQ(T(QStringLiteral("select cfrete_tipo from cfrete where cfrete_id = :0"), id), QStringLiteral("E"));
    EXPECT_EQ(Contar(QStringLiteral("select cfrete_empparcod from cfrete where cfrete_id = :0"), id), Empresa);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfpg where cfpg_cfrete_id = :0"), id), 2);
    // the payable title with one open document per instalment
    EXPECT_EQ(T(QStringLiteral("select cprtipo || cprmodg from cpr where cprempparcod = 9640 and cprdocnum = 500")), QStringLiteral("CPOCT"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprdocnum = 500 and cprmodg = 'CT' and cprpgsta = 'E'")),
              2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod "
                                    "and cprempparcod = cdecprpgcprempparcod where cprdocnum = 500 and docsta = 'LA' "
                                    "and docobs = 'Referente a Conhecimento de Transporte.'")),
              2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs join cde on cdedoccod = docsdoccod join cpr on cprcod = cdecprpgcprcod "
                                    "where cprdocnum = 500 and docsdocsta = 'LA'")),
              2);
    // the invoices linked, the freight spread by the products' value, the costs with it
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), id), 2);
    EXPECT_EQ(V(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96420")), D("60.000000"));
    EXPECT_EQ(V(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96421")), D("40.000000"));
    EXPECT_EQ(V(QStringLiteral("select nficustocompra from nfi where nfinfcod = 96420")), D("660"));
    EXPECT_EQ(V(QStringLiteral("select nficustocompra from nfi where nfinfcod = 96421")), D("440"));
    // the last entry's freight per unit only where the invoice is that last entry
    EXPECT_EQ(V(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9640 and estprocod = 96401")), D("1"));
    EXPECT_EQ(V(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9640 and estprocod = 96402")), D("0.5"));

    // read back as saved
    const TConhecimentoFrete lido = s.Carregar(id);
    EXPECT_EQ(lido.numero(), 500);
    EXPECT_EQ(lido.notas.size(), 2);
    EXPECT_EQ(lido.parcelas.size(), 2);
    EXPECT_EQ(lido.total(), D("100"));
    // an exit bill is not read by the entry window
    EXPECT_EQ(TServicoConhecimentoFrete(TModoConhecimento::Saida, Empresa).Carregar(id).id, 0);
}

TEST_F(ConhecimentoFreteTest, EmpresaComAprovacaoDePagamentosGravaTituloPendenteSemDocumentos)
{
    ExecutarComando(QStringLiteral("update conf set confusaautorizacaocpag = 'S' where confempparcod = 9640"));
    TConhecimentoFrete c = Digitar();
    s.Gravar(c);
    EXPECT_EQ(T(QStringLiteral("select cprsta from cpr where cprdocnum = 500 and cprmodg = 'CT'")), QStringLiteral("P"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod where cprdocnum = 500 and cprpgsta = 'P'")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join cpr on cprcod = cdecprpgcprcod where cprdocnum = 500")), 0);
    // deleting it cancels the title, which has no documents
    s.Excluir(s.Carregar(c.id));
    EXPECT_EQ(titulosAtivos(500), 0);
}

TEST_F(ConhecimentoFreteTest, RecusasDeixamTudoComoDigitadoENadaGravado)
{
    const struct {
        const char *caso;
        std::function<void(TConhecimentoFrete &)> alterar;
        QString inicio;
    } casos[] = {
        {"sem notas", [](TConhecimentoFrete &c) { c.notas.clear(); },
         QStringLiteral("É necessário informar pelo menos uma nota referente a esse Conhecimento de Frete")},
        {"modelo 57 sem chave", [](TConhecimentoFrete &c) { c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57")); },
         QStringLiteral("Para documentos com modelo 57 é necessário informar a chave do CT-e.")},
        {"número da chave", [](TConhecimentoFrete &c) {
             c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
             c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("35240111222333000181570010000004991000004990"));
         },
         QStringLiteral("Número de conhecimento na chave diferente do número de conhecimento informado.\r\n"
                        "Número da conhecimento na chave  :499\r\nNúmero da conhecimento informado :500")},
        {"série da chave", [](TConhecimentoFrete &c) {
             c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("67"));
             c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("35240111222333000181670020000005001000005000"));
         },
         QStringLiteral("Série do conhecimento na chave diferente da série informada.")},
        {"CNPJ da chave", [](TConhecimentoFrete &c) {
             c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
             c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("35240144555666000172570010000005001000005000"));
         },
         QStringLiteral("CNPJ do fornecedor do conhecimento na chave diferente do fornecedor informado.")},
        {"chave de 30 caracteres", [](TConhecimentoFrete &c) {
             c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
             c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("352401112223330001815700100000"));
         },
         QStringLiteral("A chave do CT-e deve ter 44 caracteres")},
        {"sem operação", [](TConhecimentoFrete &c) { c.definir(QStringLiteral("cfrete_opnfcod"), QVariant()); },
         QStringLiteral("O campo \"Operação\" deve ser preenchido.")},
        {"sem valor total", [](TConhecimentoFrete &c) { c.definir(QStringLiteral("cfrete_comp_totalserv"), QVariant()); },
         QStringLiteral("Informe o Valor Total")},
        {"sem valor do COFINS", [](TConhecimentoFrete &c) { c.definir(QStringLiteral("cfrete_vl_cofins"), QString()); },
         QStringLiteral("Informe o Valor do COFINS")},
        {"FOB sem parcelas", [](TConhecimentoFrete &c) { c.parcelas.clear(); },
         QStringLiteral("Este frete é FOB, é necessário lançar financeiro")},
    };
    for (const auto &k : casos) {
        TConhecimentoFrete c = Digitar();
        k.alterar(c);
        const TConhecimentoFrete antes = c;
        try {
            s.Gravar(c);
            ADD_FAILURE() << k.caso << ": saved";
        } catch (const ErroConhecimentoFrete &e) {
            EXPECT_TRUE(e.mensagem().startsWith(k.inicio)) << k.caso << ": " << e.mensagem().toStdString();
        }
        EXPECT_EQ(c.id, 0) << k.caso;
        EXPECT_EQ(c.campos, antes.campos) << k.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_empparcod = 9640")), 0) << k.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 9640")), 0) << k.caso;
    }
    // the key that agrees saves; a second bill of the same number is refused
    TConhecimentoFrete c = Digitar();
    c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
    c.definir(QStringLiteral("cfrete_chave"), QStringLiteral("35240111222333000181570010000005001000005000"));
    EXPECT_GT(s.Gravar(c), 0);
    TConhecimentoFrete d = Digitar();
    d.notas = {{96422, 1003, Fornecedor, Empresa, QStringLiteral("1"), QString()}};
    try {
        s.Gravar(d);
        ADD_FAILURE() << "duplicate saved";
    } catch (const ErroConhecimentoFrete &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Já existe um Conhecimento de Frete com: \r\nConhecimento: 500\r\n       Série: 1\r\n  Fornecedor: 9641\r\n"));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_empparcod = 9640")), 1);
}

TEST_F(ConhecimentoFreteTest, AlteracaoDoNumeroCancelaOTituloAnteriorEObservacaoNaoMexeNoTitulo)
{
    TConhecimentoFrete c = Digitar();
    s.Gravar(c);
    const int titulo = Contar(QStringLiteral("select cprcod from cpr where cprdocnum = 500 and cprmodg = 'CT'"));
    // only the observation and the invoices change: the title stays, the links are rewritten
    TConhecimentoFrete a = s.Carregar(c.id);
    a.definir(QStringLiteral("cfrete_obs"), QStringLiteral("ENTREGA PARCIAL"));
    a.notas.removeLast();
    s.Gravar(a);
    EXPECT_EQ(Contar(QStringLiteral("select cprcod from cpr where cprdocnum = 500 and cprmodg = 'CT'")), titulo);
    EXPECT_EQ(titulosAtivos(500), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), c.id), 1);
    EXPECT_EQ(V(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96421")), D("0"));
    EXPECT_EQ(V(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96420")), D("100"));
    EXPECT_EQ(V(QStringLiteral("select nficustocompra from nfi where nfinfcod = 96421")), D("400"));
    // the number changes: the former title is cancelled and a new one written
    TConhecimentoFrete b = s.Carregar(c.id);
    b.definir(QStringLiteral("cfrete_conhecimento"), 501);
    s.Gravar(b);
    EXPECT_EQ(titulosAtivos(500), 0);
    EXPECT_EQ(titulosAtivos(501), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod where cdecprpgcprcod = :0 and docsta = 'EX'"), titulo), 2);
}

TEST_F(ConhecimentoFreteTest, ExclusaoDesfazTudoEFalhaNaoDeixaNadaPelaMetade)
{
    TConhecimentoFrete c = Digitar();
    s.Gravar(c);
    const TConhecimentoFrete lido = s.Carregar(c.id);
    // a forced failure at the end of the deletion leaves everything as it was
    ExecutarComando(QStringLiteral("create function f_recusa_cancelar() returns trigger language plpgsql as $$ begin raise exception 'recusado'; end $$"));
    ExecutarComando(QStringLiteral("create trigger t_recusa before update on cprpg for each row execute function f_recusa_cancelar()"));
    EXPECT_THROW(s.Excluir(lido), Excecao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_id = :0"), c.id), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), c.id), 2);
    EXPECT_EQ(V(QStringLiteral("select nfivlfreteconhecfrete from nfi where nfinfcod = 96420")), D("60"));
    ExecutarComando(QStringLiteral("drop trigger t_recusa on cprpg"));

    s.Excluir(lido);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_id = :0"), c.id), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfpg where cfpg_cfrete_id = :0"), c.id), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod is not null and nfempparcod = 9640")), 0);
    EXPECT_EQ(V(QStringLiteral("select coalesce(sum(nfivlfreteconhecfrete), 0) from nfi where nfinfempparcod = 9640")), D("0"));
    EXPECT_EQ(V(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9640 and estprocod = 96401")), D("0"));
    EXPECT_EQ(titulosAtivos(500), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod join cpr on cprcod = cdecprpgcprcod "
                                    "where cprdocnum = 500 and docsta = 'EX'")),
              2);
}

TEST_F(ConhecimentoFreteTest, DocumentoBaixadoRecusaExclusao)
{
    TConhecimentoFrete c = Digitar();
    s.Gravar(c);
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod in (select cdedoccod from cde join cpr on cprcod = cdecprpgcprcod "
                                   "where cprdocnum = 500 and cprmodg = 'CT') and docempparcod = 9640"));
    const TConhecimentoFrete lido = s.Carregar(c.id);
    EXPECT_FALSE(s.FinanceiroLivre(lido));
    try {
        s.Excluir(lido);
        ADD_FAILURE() << "deleted";
    } catch (const ErroConhecimentoFrete &e) {
        EXPECT_EQ(e.mensagem(), TServicoConhecimentoFrete::MensagemFinanceiroBaixado());
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_id = :0"), c.id), 1);
}

// Another station holds a transaction that links invoice 1001 to its own bill (or that
// inserts bill 500); this one's save waits, then is refused.
TEST_F(ConhecimentoFreteTest, DuasEstacoesNaoVinculamAMesmaNotaNemGravamOMesmoNumero)
{
    const struct {
        const char *caso;
        const char *sqlOutra;
        int numero;
        QString mensagem;
    } casos[] = {
        {"mesma nota", "update nf set nfconhecfretecod = 999999 where nfcod = 96420", 600,
         QStringLiteral("A Nota Fiscal 1001 Série 1 já está vinculada a outro Conhecimento de Frete (ou foi excluída).")},
        {"mesmo número", "insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_fornecedor_cod, cfrete_tipo) "
                         "values (999998, 9640, 700, '1', 9641, 'E')",
         700, QStringLiteral("Já existe um Conhecimento de Frete com: ")},
    };
    for (const auto &k : casos) {
        auto outra = BancoTeste::novaConexao(QStringLiteral("estacao2"));
        TConsulta inicio(QStringLiteral("begin"), outra.get());
        inicio.executar();
        TConsulta comando(QString::fromLatin1(k.sqlOutra), outra.get());
        comando.executar();
        TConsulta pid(QStringLiteral("select pg_backend_pid()"));
        pid.abrir();
        std::atomic<int> meuPid{pid.valor(0).toInt()};
        std::thread confirma([&] {
            BancoTeste::aguardarBloqueio(meuPid);
            TConsulta fim(QStringLiteral("commit"), outra.get());
            fim.executar();
        });
        TConhecimentoFrete c = Digitar(k.numero);
        try {
            s.Gravar(c);
            ADD_FAILURE() << k.caso << ": saved";
        } catch (const ErroConhecimentoFrete &e) {
            EXPECT_TRUE(e.mensagem().startsWith(k.mensagem)) << k.caso << ": " << e.mensagem().toStdString();
        }
        confirma.join();
        EXPECT_EQ(c.id, 0) << k.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_conhecimento = :0"), k.numero), k.numero == 700 ? 1 : 0) << k.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 9640")), 0) << k.caso;
        ExecutarComando(QStringLiteral("update nf set nfconhecfretecod = null where nfempparcod = 9640"));
    }
}

} // namespace
