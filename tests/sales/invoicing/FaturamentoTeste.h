/*
 * Builds the database rows and the temporary program folder that the invoicing tests run on. SetUp
 * lets TesteComBanco prepare itself, points the program folder at a fresh directory, fills the
 * session globals and inserts the master data; a test then adds its own orders and loads through
 * the static helpers. The helpers find each other's rows by literal codes, the same ones the
 * constants name, and take the company as a parameter, so a second company can be prepared beside
 * the first. TearDown clears the program folder setting again.
 */
#pragma once
// Small fixtures of the invoicing tests: a company with a sale operation and its series, a
// plan of three instalments, charge types, two products with stock (one kept in batches),
// customers and approved orders; a folder with the NF-e issuing program as a noting stub.
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/DadosConexao.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/ServicoFaturamento.h"
#include "shell/ProgramasTeste.h"
#include "support/BancoTeste.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>

// The message a routine refused with ("<abortado>" for a quiet abort); empty when it went through.
inline QString MensagemRecusa(const std::function<void()> &f)
{
    // The quiet abort has a handler of its own ahead of the general one, so it comes back as the
    // marker. An exception of any other type passes through to the calling test.
    try {
        f();
    } catch (const Abortar &) {
        return QStringLiteral("<abortado>");
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    // Reached only when f returned normally, so a test that expects no refusal compares the result
    // with an empty string.
    return QString();
}

class BaseFaturamento : public TesteComBanco {
protected:
    // These codes are repeated as literals in the SQL of this class; a constant changed here must
    // be changed there too.
    static constexpr int Empresa = 900;
    static constexpr int Empresa2 = 910;
    // Operation, plan, charge type and rice share 9001 without clashing, because they are keys of
    // different tables.
    static constexpr int Operacao = 9001;
    static constexpr int Plano = 9001;
    static constexpr int Carteira = 9001;
    static constexpr int BoletoGenerico = 9002;
    // Both slips have document type 'BO'; SetUp sets tcban = 1 on this one alone.
    static constexpr int BoletoBanco = 9003;
    static constexpr int Arroz = 9001;   // kept in batches
    static constexpr int Feijao = 9002;
    static constexpr int FardoArroz = 9012;   // 10 units
    static constexpr int UnidadeFeijao = 9021;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(pasta.isValid());
        DefinirPastaPrograma(pasta.path());
        DescartarDadosConexao();
        UsuarioLogado = QStringLiteral("zorvane");
        // Partner 903 is the 'FUNCIONARIO' inserted below; he has no cli row, unlike 901, 902 and
        // 904.
        ParceiroUsuarioLogado = 903;
        // The stock, batch and series rows made here name products, batches and an operation that
        // the loop below inserts afterwards, so the codes must agree on both sides.
        PrepararEmpresa(Empresa);
        EmpresaAtual = Empresa;
        // The statements run in list order: partners before their customer rows, charge types
        // before the update of 9003, products before their units and batches. Batch dates count
        // from current_date, so they hold on any day: 9002 expires in 10 days, 9001 in 100, and
        // 9003 expired yesterday. As 9001 expires after 9002, choosing by code and choosing by
        // expiry give different batches.
        for (const QString &sql : {
                 QStringLiteral("insert into par (parcod, pardes) values (901, 'CLIENTE ÁGUA'), (902, 'CLIENTE DOIS'), (903, 'FUNCIONARIO'), "
                                "(904, 'CLIENTE TRES') on conflict do nothing"),
                 QStringLiteral("insert into cli (cliparcod) values (901), (902), (904) on conflict do nothing"),
                 QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est) "
                                "values (9001, 'VENDA', 'S', 'GC', 'NF', 'S', 'N')"),
                 QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp) values (9001, '30/60/90', '30;60;90', 3, 'S')"),
                 QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom) values (9001, 'CARTEIRA', 'CA', 'S'), "
                                "(9002, 'BOLETO', 'BO', 'S'), (9003, 'BOLETO BANCO', 'BO', 'S')"),
                 QStringLiteral("update tc set tcban = 1 where tccod = 9003"),
                 QStringLiteral("insert into pro (procod, prodes, proncm) values (9001, 'ARROZ', '10063021'), (9002, 'FEIJAO', '07133319')"),
                 QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values "
                                "(9011, 9001, 'UNIDADE', 1, 'P', 'UN'), (9012, 9001, 'FARDO 10', 10, 'S', 'FD'), "
                                "(9021, 9002, 'UNIDADE', 1, 'P', 'UN')"),
                 QStringLiteral("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes) values "
                                "(9001, 9001, 'TARDE', current_date - 30, current_date + 100, 'TARDE'), "
                                "(9002, 9001, 'CEDO', current_date - 30, current_date + 10, 'CEDO'), "
                                "(9003, 9001, 'VENCIDO', current_date - 90, current_date - 1, 'VENCIDO')")})
            ExecutarComando(sql);
    }
    // Runs while the directory still exists; pasta deletes it later, when the fixture object is
    // destroyed.
    void TearDown() override { DefinirPastaPrograma(QString()); }

    // A company with its conf row, the sale operation's series and stock of both products.
    static void PrepararEmpresa(int empresa, int ultimoNumero = 100)
    {
        // Rows that may already be there, such as the shared layout and tax group when a second
        // company is prepared, are skipped on conflict. The el and eol inserts have no such
        // clause, so call this once per company.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, 'EMPRESA') on conflict do nothing"), empresa);
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (:0) on conflict do nothing"), empresa);
        ExecutarComando(QStringLiteral("insert into conf (confempparcod, conf_usa_nfe, confcarregpvsta) values (:0, 'S', '') on conflict do nothing"), empresa);
        ExecutarComando(QStringLiteral("insert into lay (laycod, laydes) values (9001, 'NFE') on conflict do nothing"));
        // elseq is the last number given: from the default 100 the first invoice of the series
        // gets 101.
        ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (:0, 9001, :1, '1')"), {empresa, ultimoNumero});
        ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (:0, 9001, 9001)"), empresa);
        // a tax group outside the ICMS base with its CFOP, the products' default in and out of the state
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) "
                                       "values (9001, 'SEM ICMS', 0, 5102, 5102) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) values "
                                       "(:0, 9001, 1000, 'S', 9001, 9001), (:0, 9002, 500, 'N', 9001, 9001) on conflict do nothing"),
                        empresa);
        // The batches add up to the 1000 of rice in est: 900 + 15 + 85. The earliest valid one
        // holds 15, less than the 20 units in an order made by CriarPedido. A changed quantity
        // here needs the same change in est.
        ExecutarComando(QStringLiteral("insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values "
                                       "(:0, 9001, 9001, 900), (:0, 9001, 9002, 15), (:0, 9001, 9003, 85) on conflict do nothing"),
                        empresa);
    }

    // An approved order of 2 bales of rice at 55.55 and 3 units of beans at 7.10.
    static void CriarPedido(int pedido, int cliente, int empresa = Empresa, int tipoCobranca = Carteira, int carregamento = 0)
    {
        // With a load the order gets status 'MT' and the load's code; without one it gets 'AA' and
        // a typed null QVariant, which is stored as SQL null and not as 0. The load itself is not
        // created here but by CriarCarregamento.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, pvsit, pvbloq, "
                                       "pvcarcod, pvcadhorario) values (:0, :1, :2, 9001, 9001, :3, :4, 'APROVADO', 'N', :5, localtimestamp)"),
                        {pedido, empresa, cliente, tipoCobranca, carregamento > 0 ? QStringLiteral("MT") : QStringLiteral("AA"),
                         carregamento > 0 ? QVariant(carregamento) : QVariant(QMetaType(QMetaType::Int))});
        // Quantities count in the unit of the line: 2 bales with pviuvemult 10 are 20 units of
        // rice, while the 3 beans have multiplier 1.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviuvemult, "
                                       "pvivlven, pviseq) values (:0, :1, 9001, 9012, 2, 2, 10, 55.55, 1), (:0, :1, 9002, 9021, 3, 3, 1, 7.10, 2)"),
                        {pedido, empresa});
        // An order on a load counts as loaded in full: the loaded quantity is copied from the
        // ordered one.
        if (carregamento > 0) ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = pviqtdeate where pvipvcod = :0"), pedido);
        // Runs last, once the items and their loaded quantities are in place.
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    }

    // Customer 901's trade name and delivery address in GOIANIA-GO (the volume labels).
    static void EnderecoEntregaCliente()
    {
        // The town goes in before the customer names it. Customer 901 must exist already, as an
        // update that finds no row changes nothing and raises no error.
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9901, 'GOIANIA', 'GO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update par set parfan = 'MERCADO AGUA' where parcod = 901"));
        ExecutarComando(QStringLiteral("update cli set cliruaent = 'RUA 1', clibaient = 'CENTRO', climuncodent = 9901 where cliparcod = 901"));
    }

    static void CriarCarregamento(int carregamento, int empresa = Empresa)
    {
        // :0 is used twice, so the load's number equals its code.
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carcadhorario) values (:0, :1, :0, 'MT', localtimestamp)"),
                        {carregamento, empresa});
    }

    static TDadosFaturamento Dados()
    {
        TDadosFaturamento d;
        // The date comes from the server, like the current_date of the SQL above, and the hour is
        // fixed, so results do not depend on the local clock.
        d.emissao = DataHoraServidor().date();
        d.saida = d.emissao;
        d.horaSaida = QTime(10, 30);
        return d;
    }

    QStringList chamadasNFe() const { return ChamadasPasta(pasta.path()); }
    // The issuing program under a name of this test process alone, so that no other process
    // of the machine passes for it.
    static QString programaNFe() { return QStringLiteral("nfe40t%1").arg(QCoreApplication::applicationPid() % 100000000); }
    // SetUp does not install the program; a test that needs it calls this. The name takes the
    // process id modulo 100000000, at most 8 digits: process 4321 gives nfe40t4321.
    void instalarProgramaNFe() { CriarProgramaTeste(pasta.filePath(programaNFe()), kProgramaQueAnota); }

    // googletest builds a fixture object for each test, so no test finds the files or noted calls
    // of another here.
    QTemporaryDir pasta;
};
