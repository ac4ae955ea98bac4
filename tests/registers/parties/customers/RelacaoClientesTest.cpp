// The customer list: the filters on real rows (one table of cases), the references and
// computed columns, bound values, and the page of the customer window: lookups, the count,
// both printed models read back from a PDF, the workbook export read back, and the record
// sheet sent to a stub report viewer.
#include "registers/parties/CadastroTeste.h"

#include "framework/db/AcessoServidor.h"
#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/FormBase.h"
#include "framework/db/DadosConexao.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "support/LeitorZip.h"
#include "registers/parties/customers/FichaCliente.h"
#include "registers/parties/customers/FormCli.h"
#include "registers/parties/customers/PaginaConsultaCliente.h"
#include "registers/parties/customers/PaginaRelacaoCli.h"
#include "registers/parties/customers/RelacaoClientes.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "shell/ProgramasTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QUrlQuery>

namespace {

// The company the whole fixture belongs to. The SQL in SetUp writes it as a literal 800, so the
// two must change together.
constexpr int kEmpresaRelacao = 800;

// Five customers, 8001 to 8005, that differ in block state, party state, dates, codes and credit
// limit. The expected strings in the tests are worked out from these rows, so changing a row means
// going through the tests again.
class RelacaoClientesTest : public CadastroTeste {
protected:
    // The rows are inserted when 8001 is missing, while the settings, the current company, the
    // logged user and the exception handler are set before each test.
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Rows that others refer to come first: par before rca, forn and cli, mun before loc, pro
        // before fpe and nfi. The customer, reference and invoice inserts have no conflict clause,
        // so the list is run as a whole or not at all.
        const char *comandos[] = {
            "insert into par (parcod, pardes) values (800, 'EMPRESA RELACAO') on conflict do nothing",
            "insert into emp (empparcod) values (800) on conflict do nothing",
            "insert into conf (confempparcod) values (800) on conflict do nothing",
            "insert into mun (muncod, mundes, munufsigla) values (3550308, 'SAO PAULO', 'SP') on conflict do nothing",
            "insert into rota (rotacod, rotades) values (1, 'ROTA NORTE'), (2, 'ROTA SUL') on conflict do nothing",
            "insert into loc (loccod, locdes, locmuncod, locrotacod) values (81, 'LOC A', 3550308, 1), (82, 'LOC B', 3550308, 2) "
            "on conflict do nothing",
            "insert into ra (racod, rades) values (1, 'MERCEARIA'), (2, 'PADARIA') on conflict do nothing",
            "insert into area_venda (av_codigo, av_descricao) values (1, 'AREA UM'), (2, 'AREA DOIS') on conflict do nothing",
            "insert into lp (lpcod, lpdes) values (1, 'LIVRO UM'), (2, 'LIVRO DOIS') on conflict do nothing",
            "insert into tc (tccod, tcdes, tctdoc, tccom) values (1, 'BOLETO', 'BOL', 'S'), (2, 'DINHEIRO', 'DIN', 'S') on conflict do nothing",
            "insert into par (parcod, pardes, parfan) values (850, 'VENDEDOR UM', 'V1'), (851, 'VENDEDOR DOIS', 'V2'), "
            "(860, 'FORNECEDOR X', 'FX'), (861, 'FORNECEDOR Y', 'FY') on conflict do nothing",
            "insert into rca (rcaparcod) values (850), (851) on conflict do nothing",
            "insert into forn (forparcod) values (860), (861) on conflict do nothing",
            // 8001 has everything; 8002 is blocked; 8003 is an inactive party; 8004 lacks a credit
            // limit (a new customer); 8005 is blocked and lacks everything
            "insert into par (parcod, pardes, parfan, parsit, pardcad, parcep, parfone, parcel, parcnpjcpf, parierg, parmuncod) values "
            "(8001, 'ALFA MERCADO', 'ALFA', 'A', '2024-01-10', '01001000', '1130001000', '11990001000', '11222333000181', '110042490114', 3550308),"
            "(8002, 'BETA PADARIA', 'BETA', 'A', '2024-02-15', '04004000', '', '', '', '', 3550308),"
            "(8003, 'GAMA INATIVO', 'GAMA', 'I', '2024-03-20', '01001999', '', '', '', '', 3550308),"
            "(8004, 'DELTA NOVO', 'DELTA', 'A', '2024-03-21', '12345678', '', '', '', '', 3550308),"
            "(8005, 'EPSILON BLOQUEADO', 'EPSILON', 'A', '2024-04-01', '12345000', '', '', '', '', 3550308)",
            "insert into cli (cliparcod, clircaparcod, cliloccod, cliracod, cli_av_codigo, clilpcod, clibloq, climuncodent, cliruaent, "
            "clibaient, clicepcob, clicepent, clicontricms, cli_simplesnacional, clilim, clilimd, cli_plano_pagamento, clicontato) values "
            "(8001, 850, 81, 1, 1, 1, 'N', 3550308, 'RUA ALFA', 'CENTRO', '02002000', '03003000', 'S', 'N', 500, '2024-01-01', 1, 'ANA'),"
            "(8002, 851, 82, 2, 2, 2, 'S', 3550308, 'RUA BETA', 'VILA', '', '', 'N', 'S', 0, null, null, ''),"
            "(8003, 850, 82, 1, null, null, 'N', 3550308, 'RUA GAMA', 'CENTRO', '', '', 'N', 'N', 100, '2024-01-01', 1, ''),"
            "(8004, 851, 81, 2, null, null, 'N', 3550308, 'RUA DELTA', 'BAIRRO', '', '', 'N', 'N', null, null, 2, ''),"
            "(8005, 850, 81, 1, null, null, 'S', 3550308, 'RUA EPSILON', 'BAIRRO', '', '', 'N', 'N', null, null, null, '')",
            // 8001: main charge type 1, a second one 2; 8003: main 2
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (8001, 1, 1), (8001, 2, 2), (8003, 2, 1), (8004, 1, 1)",
            "insert into clir (clircliparcod, clircod, clirfone, clircontato) values "
            "(8001, 1, '1111', 'REF A'), (8001, 2, '2222', 'REF B'), (8001, 3, '3333', 'REF C'), (8002, 1, '4444', 'REF UNICA')",
            "insert into pv (pvcod, pvcliparcod, pvempparcod, pvvltotal, pvsta) values (98001, 8001, 800, 120.50, 'AB')",
            // 8001 bought product 98001 (principal supplier 860, alternative 861); 8002 bought 98002 (861)
            "insert into pro (procod, prodes) values (98001, 'PRODUTO X'), (98002, 'PRODUTO Y') on conflict do nothing",
            "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo) values (860, 800, 98001, 'P'), (861, 800, 98002, 'P'), "
            "(861, 800, 98001, 'A')",
            "insert into nf (nfcod, nfempparcod, nfparcod) values (98001, 800, 8001), (98002, 800, 8002)",
            "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl) values (98001, 98001, 1, 10), (98001, 98001, 2, 20), (98002, 98002, 1, 5)",
        };
        // Customer 8001 stands for the whole list. Running the list twice would repeat references
        // and invoice items, and a row added to it does not reach a database that already holds
        // 8001.
        if (!ExisteRegistro(QStringLiteral("select 1 from par where parcod = 8001")))
            for (const char *c : comandos) ExecutarComando(QString::fromUtf8(c));
        // Outside the guard on purpose: a test that finds the rows already there still starts with
        // the same report settings. The conf row of company 800 comes from the list above.
        ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = '', conf_jasper_porta = 0, conf_jasper_caminho = '' "
                                       "where confempparcod = 800"));
        // The lists made by listar take the company as an argument, while the window is opened
        // without one. User 850 is also the representative VENDEDOR UM, and the record sheet test
        // expects the number back as P_USU=850.
        EmpresaAtual = kEmpresaRelacao;
        ParceiroUsuarioLogado = 850;
        // the customer window shows its errors as warnings
        DefinirTratadorExcecao([](const std::exception &e) { TFormBase::MostrarExcecao(nullptr, e); });
    }
    // Undoes the user and the exception handler of SetUp, so that a later fixture does not inherit
    // a handler that turns errors into warnings.
    void TearDown() override
    {
        CadastroTeste::TearDown();
        ParceiroUsuarioLogado = 0;
        DefinirTratadorExcecao({});
    }

    // The list of the filter opened as the page opens it.
    static std::unique_ptr<TDataSet> listar(const TFiltroRelacaoClientes &f)
    {
        // The SQL and its arguments are built together and bound by position, so both have to come
        // from the same call.
        const TConsultaRelacao c = MontarRelacaoClientes(f, kEmpresaRelacao);
        auto ds = std::make_unique<TDataSet>(c.sql);
        // The arguments are bound before opening, because opening runs the query.
        ds->definirParametros(c.argumentos);
        ds->abrir();
        return ds;
    }
    // Codes of the test's customers, in the list's order.
    static QString codigos(const TDataSet &ds)
    {
        // An empty list gives an empty text, which is what the cases with "" as their expected
        // value compare with.
        QStringList r;
        for (int i = 0; i < ds.quantidadeRegistros(); ++i) {
            // Customers outside 8001 to 8005 are skipped, so other rows in the database do not
            // change the result. Repeated codes are kept: a join that lists 8001 twice shows as
            // "8001,8001" and fails the comparison.
            const int n = ds.valorNaPosicao(i, ds.campo(QStringLiteral("cliparcod"))).toInt();
            if (n >= 8001 && n <= 8005) r << QString::number(n);
        }
        return r.join(u',');
    }
    // Reads a column from the first row of the given customer.
    static QVariant valor(const TDataSet &ds, int codigo, const char *campo)
    {
        for (int i = 0; i < ds.quantidadeRegistros(); ++i)
            if (ds.valorNaPosicao(i, ds.campo(QStringLiteral("cliparcod"))).toInt() == codigo)
                return ds.valorNaPosicao(i, ds.campo(QString::fromUtf8(campo)));
        // Without this failure a customer missing from the list would return an invalid value,
        // whose text is empty, and the checks that expect an empty column would pass for the wrong
        // reason.
        ADD_FAILURE() << "customer " << codigo << " not listed";
        return {};
    }
};

using S = TSituacaoClienteRelacao;
using P = TSituacaoRelacao;

// Each case changes a default filter, which means unblocked customers, active and inactive
// parties, any date, ordered by name. The untouched filter therefore gives ALFA (8001), DELTA
// (8004), GAMA (8003) and leaves out the blocked 8002 and 8005.
TEST_F(RelacaoClientesTest, Filtros)
{
    struct Caso {
        const char *nome;
        // Changes only the fields the case is about; the rest keep their defaults. Cases that need
        // a blocked customer in the result must also set situacaoCliente.
        std::function<void(TFiltroRelacaoClientes &)> ajustar;
        // Codes in list order, so the order of the rows is checked along with the filter.
        const char *esperado;
    };
    // Supplier example: product 98001 has 860 as type 'P' and 861 as type 'A', and product 98002
    // has 861 as 'P'. Filtering by 861 gives only 8002, although 8001 bought a product that 861
    // also supplies. Filtering by 860 gives 8001 once, although its invoice has two items of that
    // product. District example: 8004 is in BAIRRO and 8001 in CENTRO, so 8004 comes first, the
    // reverse of the order by name.
    const Caso casos[] = {
        {"unblocked by name", [](auto &) {}, "8001,8004,8003"},
        {"blocked", [](auto &f) { f.situacaoCliente = S::Bloqueado; }, "8002,8005"},
        {"every block state", [](auto &f) { f.situacaoCliente = S::Todos; }, "8001,8002,8004,8005,8003"},
        {"active parties", [](auto &f) { f.situacaoParceiro = P::Ativo; }, "8001,8004"},
        {"inactive parties", [](auto &f) { f.situacaoParceiro = P::Inativo; }, "8003"},
        {"representative", [](auto &f) { f.vendedor = QStringLiteral(" 850 "); }, "8001,8003"},
        {"locality", [](auto &f) { f.localidade = QStringLiteral("82"); f.situacaoCliente = S::Todos; }, "8002,8003"},
        {"route of the locality", [](auto &f) { f.rota = QStringLiteral("1"); f.situacaoCliente = S::Todos; }, "8001,8004,8005"},
        {"activity", [](auto &f) { f.ramoAtividade = QStringLiteral("2"); f.situacaoCliente = S::Todos; }, "8002,8004"},
        {"sales area", [](auto &f) { f.areaVenda = QStringLiteral("1"); }, "8001"},
        {"price book", [](auto &f) { f.livroPreco = QStringLiteral("2"); f.situacaoCliente = S::Todos; }, "8002"},
        {"supplier of the goods", [](auto &f) { f.fornecedor = QStringLiteral("860"); }, "8001"},
        {"an alternative supplier does not count",
         [](auto &f) { f.fornecedor = QStringLiteral("861"); f.situacaoCliente = S::Todos; }, "8002"},
        {"registration CEP", [](auto &f) { f.cep = QStringLiteral("01001"); }, "8001,8003"},
        {"billing CEP", [](auto &f) { f.cep = QStringLiteral("02002"); f.tipoCEP = TCEPRelacao::Cobranca; }, "8001"},
        {"delivery CEP", [](auto &f) { f.cep = QStringLiteral("03003"); f.tipoCEP = TCEPRelacao::Entrega; }, "8001"},
        {"delivery CEP is not the registration one", [](auto &f) { f.cep = QStringLiteral("01001"); f.tipoCEP = TCEPRelacao::Entrega; }, ""},
        {"CEP wildcard _ is a plain character", [](auto &f) { f.cep = QStringLiteral("_"); f.situacaoCliente = S::Todos; }, ""},
        {"CEP wildcard % is a plain character", [](auto &f) { f.cep = QStringLiteral("%"); f.situacaoCliente = S::Todos; }, ""},
        {"CEP quote is a value", [](auto &f) { f.cep = QStringLiteral("0' or '1'='1"); f.situacaoCliente = S::Todos; }, ""},
        {"ICMS contributor", [](auto &f) { f.contribuinte = TContribuinteRelacao::ContribuinteICMS; }, "8001"},
        {"Simples Nacional",
         [](auto &f) { f.contribuinte = TContribuinteRelacao::SimplesNacional; f.situacaoCliente = S::Todos; }, "8002"},
        {"no contribution",
         [](auto &f) { f.contribuinte = TContribuinteRelacao::SemContribuicao; f.situacaoCliente = S::Todos; }, "8004,8005,8003"},
        {"registration dates, the last day whole",
         [](auto &f) {
             // The two dates count only once "any date" is switched off.
             f.qualquerData = false;
             f.dataInicial = QDate(2024, 2, 1);
             // 8003 was registered on this very day and must be listed; 8004, registered on the
             // 21st, must not. 8001, from January, falls before the first day.
             f.dataFinal = QDate(2024, 3, 20);
             // 8002 is blocked, so the default block state would hide it and leave 8003 alone.
             f.situacaoCliente = S::Todos;
         },
         "8002,8003"},
        {"main charge type only", [](auto &f) { f.cobranca = QStringLiteral("2"); }, "8003"},
        {"main charge type 1", [](auto &f) { f.cobranca = QStringLiteral("1"); }, "8001,8004"},
        {"new customers", [](auto &f) { f.somenteNovos = true; }, "8004"},
        {"new customers are never blocked", [](auto &f) { f.somenteNovos = true; f.situacaoCliente = S::Todos; }, "8004"},
        {"blocked new customers: none", [](auto &f) { f.somenteNovos = true; f.situacaoCliente = S::Bloqueado; }, ""},
        {"by code", [](auto &f) { f.ordem = TOrdemRelacaoClientes::Codigo; }, "8001,8003,8004"},
        {"by district", [](auto &f) { f.ordem = TOrdemRelacaoClientes::Bairro; f.situacaoParceiro = P::Ativo; }, "8004,8001"},
        {"by activity", [](auto &f) { f.ordem = TOrdemRelacaoClientes::RamoAtividade; f.situacaoParceiro = P::Ativo; }, "8001,8004"},
    };
    for (const Caso &c : casos) {
        // A new filter for each case, so that no setting carries over to the next one.
        TFiltroRelacaoClientes f;
        c.ajustar(f);
        EXPECT_EQ(codigos(*listar(f)), QString::fromLatin1(c.esperado)) << c.nome;
    }
}

// Reads the columns that the query derives from other tables, then checks the order and form of
// the bound values on the same filter with two more fields set.
TEST_F(RelacaoClientesTest, ReferenciasECamposCalculados)
{
    TFiltroRelacaoClientes f;
    // The blocked 8002 is needed here: it is the customer with a single reference and with no
    // charge type.
    f.situacaoCliente = S::Todos;
    const auto ds = listar(f);
    // several charge types: listed once, under the main one
    EXPECT_EQ(codigos(*ds), QStringLiteral("8001,8002,8004,8005,8003"));
    // references: first and last; a single one in both pairs; none: empty
    EXPECT_EQ(valor(*ds, 8001, "clirfone1").toString(), QStringLiteral("1111"));
    // 8001 has references 1, 2 and 3. The first pair of columns takes number 1 and the second pair
    // number 3, so REF B with phone 2222 appears in neither.
    EXPECT_EQ(valor(*ds, 8001, "clircontato1").toString(), QStringLiteral("REF A"));
    EXPECT_EQ(valor(*ds, 8001, "clirfone2").toString(), QStringLiteral("3333"));
    EXPECT_EQ(valor(*ds, 8001, "clircontato2").toString(), QStringLiteral("REF C"));
    // 8002 has only reference 1, which is first and last at once and so fills both pairs.
    for (const char *c : {"clirfone1", "clirfone2"}) EXPECT_EQ(valor(*ds, 8002, c).toString(), QStringLiteral("4444")) << c;
    for (const char *c : {"clircontato1", "clircontato2"}) EXPECT_EQ(valor(*ds, 8002, c).toString(), QStringLiteral("REF UNICA")) << c;
    // 8003 has no reference at all: it must still be listed, with the four columns empty.
    for (const char *c : {"clirfone1", "clircontato1", "clirfone2", "clircontato2"}) EXPECT_TRUE(valor(*ds, 8003, c).toString().isEmpty()) << c;
    // available credit: the limit less the open order; the main charge type's document and name
    EXPECT_EQ(ds->campo(QStringLiteral("LimDisp")).tipo(), TipoCampo::Decimal);
    // The limit of 500 less the open order of 120.50 gives 379.50. Comparing as Decimal keeps the
    // cents exact.
    EXPECT_EQ(valor(*ds, 8001, "LimDisp").value<Decimal>(), Decimal::deTexto(QStringLiteral("379.50")));
    // The limit of 8004 is null and it has no order; the column must come out as zero.
    EXPECT_EQ(valor(*ds, 8004, "LimDisp").value<Decimal>(), Decimal(0));
    // 8001 has charge types 1 and 2 with sequences 1 and 2. Sequence 1 is the main one, shown as
    // document, dash and name.
    EXPECT_EQ(valor(*ds, 8001, "TipoCobrança").toString(), QStringLiteral("BOL - BOLETO"));
    // Type 2 is the main one here, because it holds sequence 1 for this customer; for 8001 the
    // same type is secondary and not shown.
    EXPECT_EQ(valor(*ds, 8003, "TipoCobrança").toString(), QStringLiteral("DIN - DINHEIRO"));
    // No charge type row exists for 8002, so the column is empty but the customer stays in the
    // list.
    EXPECT_TRUE(valor(*ds, 8002, "TipoCobrança").toString().isEmpty());
    // the company of the available credit is bound first, every filter after it
    f.vendedor = QStringLiteral("850");
    f.cep = QStringLiteral("0100");
    const TConsultaRelacao c = MontarRelacaoClientes(f, kEmpresaRelacao);
    // The position in the list has to follow the placeholders in the SQL. The typed "850" is bound
    // as a number, and the CEP is wrapped in percent signs so that it matches anywhere in the
    // column.
    EXPECT_EQ(c.argumentos, (QVariantList{kEmpresaRelacao, 850, QStringLiteral("%0100%")}));
    // What the user types may reach the query only through the arguments. That is also why the
    // case with a quote in the CEP finds nothing instead of changing the condition.
    EXPECT_FALSE(c.sql.contains(QStringLiteral("850")));
    EXPECT_FALSE(c.sql.contains(QStringLiteral("0100")));
}

// Every code filter must refuse a text that is not a plain code before any query exists, and the
// message must name the field.
TEST_F(RelacaoClientesTest, CodigoQueNaoENumeroNaoMontaNada)
{
    // The name is the caption quoted in the message, and the function puts the text in the
    // matching field of the filter.
    const std::pair<const char *, std::function<void(TFiltroRelacaoClientes &, const QString &)>> filtros[] = {
        {"Vendedor", [](auto &f, const QString &t) { f.vendedor = t; }},
        {"Localidade", [](auto &f, const QString &t) { f.localidade = t; }},
        {"Rota", [](auto &f, const QString &t) { f.rota = t; }},
        {"Cobrança", [](auto &f, const QString &t) { f.cobranca = t; }},
        {"Ramo Atividade", [](auto &f, const QString &t) { f.ramoAtividade = t; }},
        {"Area de Venda", [](auto &f, const QString &t) { f.areaVenda = t; }},
        {"Livro de Preço", [](auto &f, const QString &t) { f.livroPreco = t; }},
        {"Fornecedor", [](auto &f, const QString &t) { f.fornecedor = t; }},
    };
    // The texts are a number with a letter, a piece of SQL, a negative number and 99999999999,
    // which is above 2147483647 and does not fit a 32-bit integer. Blanks around a number are
    // accepted, as the " 850 " of the filter cases shows.
    for (const auto &[nome, definir] : filtros)
        for (const char *texto : {"12a", "1 or 1=1", "-5", "99999999999"}) {
            TFiltroRelacaoClientes f;
            definir(f, QString::fromLatin1(texto));
            try {
                // The result is dropped, since only the exception matters. Reaching the next line
                // means the text was accepted; an exception of another type leaves the try and
                // fails the test.
                MontarRelacaoClientes(f, kEmpresaRelacao);
                ADD_FAILURE() << nome << " accepted " << texto;
            } catch (const Excecao &e) {
                // The field name is read as UTF-8 because captions such as "Cobrança" and "Livro
                // de Preço" have accented letters.
                EXPECT_EQ(e.mensagem(), QStringLiteral("O código informado em \"") + QString::fromUtf8(nome) + QStringLiteral("\" não é válido."));
            }
        }
    TFiltroRelacaoClientes f;
    // Asking for a date range without giving the dates is refused too, with the codes left empty.
    f.qualquerData = false;
    EXPECT_THROW(MontarRelacaoClientes(f, kEmpresaRelacao), Excecao);
    // The leading blank is part of the text; the window test compares the status bar panel with
    // the same form.
    EXPECT_EQ(TextoQuantidadeClientes(3), QStringLiteral(" Qtde de Clientes: 3"));
}

// The text of a PDF file as pdftotext reads it.
QString TextoPDF(const QString &arquivo)
{
    // Needs the pdftotext program on the path. The -layout option keeps the text placed as on the
    // page, and the final "-" sends it to standard output, where it is read below.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    // A failure, a missing program or more than 30 seconds returns this text in place of the
    // PDF's. The checks for expected words then fail and print the reason.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One run through the page, where each step relies on the state left by the one before: the
// selection for representative 850 is the one printed and exported.
TEST_F(RelacaoClientesTest, PaginaDaJanelaSelecionaImprimeEExporta)
{
    QPointer<TFormCli> j = abrir<TFormCli>();
    // the last inner page of "Consulta", the window's last page
    QTabWidget *consulta = j->PaginaConsulta->PageControlConsulta;
    ASSERT_EQ(consulta->tabText(consulta->count() - 1), QStringLiteral("Relação"));
    // The cast gives null if the last tab holds another kind of page; the assertion then stops the
    // test before the pointer is used.
    auto *r = qobject_cast<TPaginaRelacaoCli *>(consulta->widget(consulta->count() - 1));
    ASSERT_NE(r, nullptr);
    // Both the outer and the inner page must be in front, because the fields below take the focus
    // and a hidden widget cannot hold it.
    j->PageControl->setCurrentWidget(j->PaginaConsulta);
    consulta->setCurrentWidget(r);
    EXPECT_EQ(r->PageControlRelacao->tabText(0), QStringLiteral("Filtros"));
    EXPECT_EQ(r->PageControlRelacao->tabText(1), QStringLiteral("Clientes"));
    // The starting choices of the page match the default filter: all parties, unblocked customers,
    // ordered by name, any date.
    EXPECT_EQ(r->ComboSituacaoParc->currentText(), QStringLiteral("Todos"));
    EXPECT_EQ(r->ComboSituacaoCli->currentText(), QStringLiteral("Desbloqueado"));
    EXPECT_EQ(r->ComboOrdenar->currentText(), QStringLiteral("Razão"));
    EXPECT_TRUE(r->CheckQualquerData->isChecked());

    // printing before any selection
    resp.responder(QStringLiteral("OK"));
    // The answer is prepared before the click that raises the message. The same order is kept for
    // each message below.
    r->bbImprimir->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Nao há o que ser Impresso"))) << resp.ultimoTexto().toStdString();

    // the CEP takes digits only
    r->EditCEP->setFocus();
    // The letter, the percent sign and the underscore are dropped as they are typed, which leaves
    // 01001.
    Digitar(r->EditCEP, QStringLiteral("0a1%0_01"));
    EXPECT_EQ(r->EditCEP->text(), QStringLiteral("01001"));
    // Emptied so that the selections below depend on the representative alone.
    r->EditCEP->clear();

    // a code that is not a number: the message, nothing opened
    r->Vendedor.codigo->setText(QStringLiteral("85x"));
    resp.responder(QStringLiteral("OK"));
    r->bbSelecionar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("O código informado em \"Vendedor\" não é válido."))) << resp.ultimoTexto().toStdString();
    // The code is refused while the query is being built, so the data set was never opened.
    EXPECT_FALSE(r->QRelCli.ativo());
    Reativar(j);

    // the representative typed: its name comes from the lookup
    r->Vendedor.codigo->clear();
    r->Vendedor.codigo->setFocus();
    Digitar(r->Vendedor.codigo, QStringLiteral("850"));
    // Leaving the code field is what starts the lookup, and the events must run before the name is
    // read.
    r->Localidade.codigo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(r->Vendedor.descricao->text(), QStringLiteral("VENDEDOR UM"));
    r->bbSelecionar->click();
    // 850 also represents 8005, but that one is blocked and the page starts with unblocked
    // customers.
    EXPECT_EQ(codigos(r->QRelCli), QStringLiteral("8001,8003"));
    EXPECT_EQ(TextoPainel(j, 2), QStringLiteral(" Qtde de Clientes: 2"));
    // Unlike codigos, this count and the grid's row count include every listed customer, so no
    // other unblocked customer in the database may belong to 850.
    EXPECT_EQ(r->Quantidade(), 2);
    // A successful selection brings the list to the front by itself.
    EXPECT_EQ(r->PageControlRelacao->currentWidget(), r->TabClientes);
    EXPECT_EQ(r->DBGridRelCli->model()->rowCount(), 2);
    EXPECT_EQ(r->DBGridRelCli->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cod.Cliente"));

    // both models printed to PDF files and read back
    QTemporaryDir pasta;
    QStringList arquivos;
    // The page shows its documents through this replaceable function. The replacement holds
    // references to local variables, so the former one is put back before the first assertion that
    // could leave the test early.
    const auto anterior = TPaginaRelacaoCli::Visualizar;
    TPaginaRelacaoCli::Visualizar = [&](QTextDocument *d, const QString &titulo, QWidget *) {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        // The number of files so far names the next one: 0.pdf for the first print and 1.pdf for
        // the second. The name is added to the list only after printing.
        impressora.setOutputFileName(pasta.filePath(QString::number(arquivos.size()) + QStringLiteral(".pdf")));
        impressora.setDocName(titulo);
        ImprimirRelacaoClientes(d, &impressora);
        arquivos << impressora.outputFileName();
    };
    r->bbImprimir->click();
    // The first print used the analytic model; index 1 is the synthetic one. The selection is not
    // repeated between the two.
    r->ComboModelo->setCurrentIndex(1);
    r->bbImprimir->click();
    TPaginaRelacaoCli::Visualizar = anterior;
    ASSERT_EQ(arquivos.size(), 2);
    const QString analitico = TextoPDF(arquivos[0]), sintetico = TextoPDF(arquivos[1]);
    EXPECT_TRUE(analitico.contains(QStringLiteral("Relação de Clientes - Analítico"))) << analitico.toStdString();
    EXPECT_TRUE(sintetico.contains(QStringLiteral("Relação de Clientes - Sintético"))) << sintetico.toStdString();
    for (const QString &t : {analitico, sintetico}) {
        EXPECT_TRUE(t.contains(QStringLiteral("EMPRESA RELACAO"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Vendedor: VENDEDOR UM"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Qtde de Clientes: 2"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("ALFA MERCADO"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("GAMA INATIVO")));
        EXPECT_FALSE(t.contains(QStringLiteral("DELTA NOVO")));
        // The table holds 11222333000181; the printed form has the punctuation.
        EXPECT_TRUE(t.contains(QStringLiteral("11.222.333/0001-81")));
        EXPECT_TRUE(t.contains(QStringLiteral("BOL - BOLETO")));
    }
    // the analytic block carries the references and the address
    EXPECT_TRUE(analitico.contains(QStringLiteral("REF C")));
    EXPECT_TRUE(analitico.contains(QStringLiteral("RUA ALFA")));
    // The contact REF C tells the two models apart, since the synthetic one leaves the references
    // out.
    EXPECT_FALSE(sintetico.contains(QStringLiteral("REF C")));

    // export: the workbook on the desktop, read back
    resp.responderCom([](QWidget *d) {
        // Exporting raises two windows. This answers the first by pressing its "Ok" button, and
        // the next answer closes the message that names the file.
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    resp.responder(QStringLiteral("OK"));
    r->bbExportar->click();
    const QString mensagem = resp.ultimoTexto();
    const int i = mensagem.indexOf(QStringLiteral("Arquivo gerado: "));
    ASSERT_GE(i, 0) << mensagem.toStdString();
    // 16 is the length of "Arquivo gerado: " including the blank, so what follows is the path. The
    // number has to change with the prefix.
    const QString arquivo = mensagem.mid(i + 16).trimmed();
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(PastaAreaTrabalho()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("Relacao_de_clientes "))) << arquivo.toStdString();
    EXPECT_TRUE(arquivo.endsWith(QStringLiteral(".xlsx")));
    // An xlsx file is a zip archive. The texts are looked for in the sheet itself, so the export
    // has to write them there and not in a separate table of shared strings.
    const QString folha = QString::fromUtf8(LerEntradaZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(folha.contains(QStringLiteral("Cod.Cliente")));
    EXPECT_TRUE(folha.contains(QStringLiteral("Tipo Cobrança")));
    EXPECT_TRUE(folha.contains(QStringLiteral("ALFA MERCADO")));
    EXPECT_TRUE(folha.contains(QStringLiteral("GAMA INATIVO")));
    EXPECT_FALSE(folha.contains(QStringLiteral("DELTA NOVO")));
    // The available credit of 8001, 500 less 120.50. The final zero is left out because the sheet
    // stores a number.
    EXPECT_TRUE(folha.contains(QStringLiteral("379.5")));
    // Row 1 holds the headings and rows 2 and 3 the two customers, so A3 must exist and A4 must
    // not.
    EXPECT_TRUE(folha.contains(QStringLiteral("r=\"A3\"")));
    EXPECT_FALSE(folha.contains(QStringLiteral("r=\"A4\"")));
    // The workbook lies outside the temporary folder, which would not remove it.
    QFile::remove(arquivo);

    // a selection that finds nothing: printing only warns
    r->Vendedor.codigo->setText(QStringLiteral("9999"));
    // 9999 is a valid number, so the query runs and finds nothing. The panel must then show 0
    // instead of keeping the earlier 2.
    r->bbSelecionar->click();
    EXPECT_EQ(TextoPainel(j, 2), QStringLiteral(" Qtde de Clientes: 0"));
    resp.responder(QStringLiteral("OK"));
    r->bbImprimir->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Nao há o que ser Impresso")));
    delete j;
}

// Follows the "Ficha" button through its three outcomes: no customer in hand, viewer archive not
// found, and the viewer started with its arguments.
TEST_F(RelacaoClientesTest, FichaDoClienteNoVisualizador)
{
    // Stands in for Java and records each call with its arguments, so no real viewer is started.
    JavaTeste java;
    RegistrarVisualizadorRelatorios();

    QPointer<TFormCli> j = abrir<TFormCli>();
    // "Ficha" sits between "Buscar" and "Sair"
    QStringList ordem;
    // The actions come in the order of the bar; entries without a named widget are skipped. A
    // missing "tbFicha" would give index -1 and fail the first comparison.
    for (QAction *a : j->ToolBar1->actions())
        if (QWidget *w = j->ToolBar1->widgetForAction(a); w && !w->objectName().isEmpty()) ordem << w->objectName();
    const qsizetype ficha = ordem.indexOf(QStringLiteral("tbFicha"));
    EXPECT_GT(ficha, ordem.indexOf(QStringLiteral("tbBuscar")));
    EXPECT_LT(ficha, ordem.indexOf(QStringLiteral("tbSair")));
    EXPECT_EQ(BotaoBarra(j, QStringLiteral("tbFicha"))->text(), QStringLiteral("Ficha"));

    // no customer yet
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbFicha");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Busque um Cliente.")))
        << resp.ultimoTexto().toStdString();
    Reativar(j);

    // a customer, but no viewer archive
    MostrarRegistro(j, 8001);
    // The parameters checked at the end carry this code, so there is no point in going on with
    // another record.
    ASSERT_EQ(j->DM->Codigo(), 8001);
    // The setting points to a file that does not exist. The user must get the message, and nothing
    // may be started.
    GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QStringLiteral("nao-ha.jar"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbFicha");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("O visualizador de relatórios não foi encontrado"))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(java.chamadas().isEmpty());
    // Emptied again, otherwise the next click would look for the same missing file.
    GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QString());
    Reativar(j);

    // the viewer gets the report and its parameters, one argument each
    Clicar(j, "tbFicha");
    // The viewer is started apart from the click, so the test waits for the call. It must stop
    // here if none comes, because the next line reads the first call.
    ASSERT_TRUE(java.esperarChamadas(1));
    // The position of each argument matters to the program that receives them. P_USU carries the
    // logged user set in SetUp, and P_PARCOD the customer on the screen.
    EXPECT_EQ(java.chamadas().front(), (QStringList{"-jar", java.arquivo(), ConexaoRelatorios(), java.pasta() + "/relatorios/zb_ficha_cliente", "VIS", "N",
                                                    "P_USU=850", "P_PARCOD=8001"}));
    // Gives a late error message time to appear before checking that none did.
    QTest::qWait(200);
    EXPECT_EQ(resp.naoEsperados(), 0);

    delete j;
    // Both report hooks are left empty for the tests that follow.
    DefinirExibidorRelatorio({});
    DefinirExecutorJasperViewer({});
}

} // namespace
