/*
 * Seeds the database rows shared by the NF-e tests and prepares folders, certificate and
 * configuration for each one. SetUp has to run first: it inserts the shared partners, companies
 * and products once per process, then creates a certificate and writes its serial number and the
 * folders into conf. InserirNota stores an invoice on top of those rows, and lista reads a
 * company's invoices back as a marked list. The module from criarModulo opens the certificate with
 * the password SetUp drew, so it belongs to the same test.
 */
#include "NFeTeste.h"

#include "edocs/nfe/ConsultaNFe.h"
#include "edocs/xml/ArmazemCertificados.h"
#include "support/CertificadoTeste.h"

namespace {

// One flag for the whole process. It matters most for the uve insert, the only one below without
// "on conflict do nothing", which must not run twice.
bool baseCriada = false;

void criarBase()
{
    if (baseCriada) return;
    baseCriada = true;
    // Cities come before the partners that refer to them. 27901 is the companies' own city and
    // 27902 lies in another state, so customers exist on both sides of the state border.
    ExecutarComando(QStringLiteral(
        "insert into mun (muncod, mundes, munufsigla, muncodibge) values (27901, 'SÃO PAULO', 'SP', 3550308), "
        "(27902, 'RIO DE JANEIRO', 'RJ', 3304557) on conflict do nothing"));
    // Documents and postal codes are written both with and without punctuation, as in '01001-000'
    // and '01002000', so both forms reach the code under test.
    ExecutarComando(QStringLiteral(
        "insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parbai, parcep, parmuncod, pardddfone, parfone, paremail) values "
        "(27001, 'DISTRIBUIDORA NORMAL LTDA', 'NORMAL', '11.222.333/0001-81', '110.042.490.114', 'RUA DAS FLORES', 'CENTRO', '01001-000', 27901, '11', '3333-4444', 'nf@normal.com.br'), "
        "(27002, 'MERCADINHO SIMPLES ME', 'SIMPLES', '45.723.174/0001-10', '110042490114', 'AVENIDA BRASIL', 'JARDIM', '01002000', 27901, '11', '33335555', ''), "
        "(27011, 'CLIENTE ATACADO SA', 'ATACADO', '60.701.190/0001-04', '', 'RUA DO COMÉRCIO', 'BELA VISTA', '01310-100', 27901, '11', '40028922', 'compras@atacado.com.br'), "
        "(12, 'CLIENTE DOZE', 'DOZE', '33.000.167/0001-01', '', 'RUA DOZE', 'BAIRRO DOZE', '20010000', 27902, '21', '22223333', ''), "
        "(123, 'CLIENTE CENTO E VINTE E TRES', 'CENTO', '47.508.411/0001-56', '', 'RUA TRES', 'BAIRRO TRES', '20020000', 27902, '21', '22224444', ''), "
        "(27020, 'FORNECEDOR DE BEBIDAS LTDA', 'FORNECEDOR', '02.916.265/0001-60', '', 'RUA DA FABRICA', 'INDUSTRIAL', '01003000', 27901, '', '', ''), "
        "(27030, 'JOSE MOTORISTA', '', '123.456.789-09', '', '', '', '', 27901, '', '', '') "
        "on conflict do nothing"));
    // The supplier 27020 gets no cli row, so queries over partners must cope with one that is not
    // a customer.
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_ie_ent, climuncodent) values (27011, '110.042.490.114', 27901), "
                                   "(12, 'ISENTO', 27902), (123, 'ISENTO', 27902) on conflict do nothing"));
    // The two companies differ in tax regime: CRT 3 is the normal one and CRT 1 is Simples
    // Nacional.
    ExecutarComando(QStringLiteral("insert into emp (empparcod, emp_crt) values (27001, 3), (27002, 1) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into conf (confempparcod, conf_usa_nfe) values (27001, 'S'), (27002, 'S') on conflict do nothing"));
    ExecutarComando(QStringLiteral(
        "insert into opnf (opnfcod, opnfdes, opnfesp, opnfsta, opnfnat, opnftopnfcod, opnfcpr) values "
        "(27501, 'VENDA DE MERCADORIA', 'NF', 'C', 'S', 'VE', 'S'), "
        "(27502, 'DEVOLUÇÃO A FORNECEDOR', 'NF', 'C', 'S', 'DF', 'N'), "
        "(27503, 'AJUSTE DE ESTOQUE', 'NF', 'C', 'S', 'AJ', 'N') on conflict do nothing"));
    ExecutarComando(QStringLiteral(
        "insert into pro (procod, prodes, proncm, proref) values (27101, 'REFRIGERANTE COLA 2L', '22021000', 'REF-COLA'), "
        "(27102, 'AGUA MINERAL 500ML', '22011000', 'REF-AGUA'), (27103, 'OLEO DIESEL S10', '27101921', 'REF-DIESEL') "
        "on conflict do nothing"));
    // Each unit has the same code as its product; InserirNota relies on this when it passes one
    // value for both.
    ExecutarComando(QStringLiteral(
        "insert into uve (uveprocod, uvecod, uvedes, uvecodbar, uvepesobruto, uvepesoliq) values "
        "(27101, 27101, 'FARDO 6UN', '7894900011517', 12.5, 12), (27102, 27102, 'CAIXA 12UN', '', 6.2, 6), (27103, 27103, 'LITRO', '', 0.9, 0.85)"));
}

} // namespace

void NFeTeste::SetUp()
{
    TesteComBanco::SetUp();
    criarBase();
    ASSERT_TRUE(pasta.isValid());
    QDir().mkpath(pastaXml());
    QDir().mkpath(pastaInstalacao());
    // A new password for each test, in hexadecimal without padding: 255 would give "Pfx-ff".
    senha = QStringLiteral("Pfx-%1").arg(QRandomGenerator::system()->generate64(), 0, 16);
    ASSERT_TRUE(QFile::exists(GerarCertificadoA1Teste(pastaCertificados(), senha, SerieCertificado)));
    // Besides the folders, this puts the options of both companies back to known values, so a test
    // that changes them does not affect the next.
    ExecutarComando(QStringLiteral("update conf set conf_dir_arq_xml = :0, confdirinst = :1, conf_cert_num_serie = :2, conf_nfe_uf = 'SP', "
                                   "conf_nfe_ordem_default = 0, conf_danfe_lay = 0, conf_nfe_cof_ref_prod = 0, conf_grava_xml_bd = 'S' "
                                   "where confempparcod in (27001, 27002)"),
                    {pastaXml(), pastaInstalacao(), SerieCertificado});
    EmpresaAtual = EmpresaNormal;
    DefinirPastaPrograma(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin")));
}

// Writes the invoice straight into the tables as already billed, without the billing service, and
// returns its code. The taxes are worked out here from each item's CST.
int NFeTeste::InserirNota(int empresa, int parceiro, int numero, const QList<ItemTeste> &itens, int operacao, const QString &serie)
{
    // The header row stores the total, so it is summed before the items are inserted: 2 at 10.50
    // plus 1 at 4.00 gives 25.00.
    double total = 0;
    for (const ItemTeste &i : itens) total += i.qtde * i.unitario;
    const int nfcod = ValorInteiro(SelecionarValor(
        QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfdtsai, "
                       "nfcadhorario, nfvl, nftipofrete) values (:0, :1, :2, :3, :4, 'FT', 'P', date '2026-12-10', date '2026-12-10', "
                       "timestamp '2026-12-10 09:30:00', :5, 'C') returning nfcod"),
        {empresa, parceiro, numero, serie, operacao, total}));
    for (const ItemTeste &i : itens) {
        const double vl = i.qtde * i.unitario;
        // The first digit of the CST is the origin of the goods, so it is skipped: "000" is read
        // as 00 and "020" as 20. Only these two are taxed, at 18%, so 100.00 yields 18.00 of ICMS;
        // others get zeros.
        const bool tributado = i.cst.mid(1) == QLatin1String("00") || i.cst.mid(1) == QLatin1String("20");
        // Only CST 01 carries rates here: on 100.00 that makes 1.65 of PIS and 7.60 of COFINS.
        const bool aliq = i.cstPisCofins == QLatin1String("01");
        // The values must follow the column order exactly. Unit price and item value are each
        // passed twice, for two columns apiece, and an empty CSOSN is stored as null.
        ExecutarComando(QStringLiteral(
                            "insert into nfi (nfinfcod, nfinfempparcod, nfiprocod, nfiuvecod, nfiuveun, nfiqtde, nfivlunit, nfivl, nfivv, nfivt, "
                            "nficfopcod, nficstcod, nficsosncod, nficstpiscofinscod, nfibcicms, nfialiqicms, nfivlicms, nfipercredbcicms, "
                            "nfialiqpis, nfivlpis, nfialiqcofins, nfivlcofins) values (:0, :1, :2, :3, 'UN', :4, :5, :6, :7, :8, :9, :10, :11, :12, "
                            ":13, :14, :15, :16, :17, :18, :19, :20)"),
                        {nfcod, empresa, i.produto, i.produto, i.qtde, i.unitario, vl, i.unitario, vl, i.cfop, i.cst,
                         i.csosn.isEmpty() ? QVariant() : QVariant(i.csosn), i.cstPisCofins, tributado ? vl : 0.0, tributado ? 18.0 : 0.0,
                         tributado ? vl * 0.18 : 0.0, i.cst.mid(1) == QLatin1String("20") ? 33.33 : 0.0, aliq ? 1.65 : 0.0,
                         aliq ? vl * 0.0165 : 0.0, aliq ? 7.6 : 0.0, aliq ? vl * 0.076 : 0.0});
    }
    // The NF-e record starts without a key, as for an invoice whose XML has not been generated.
    ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie) values (:0, :1, :2, :3, :4)"),
                    {nfcod, empresa, parceiro, numero, serie});
    return nfcod;
}

// Uses the store and password of the current test, so SetUp must have run.
std::unique_ptr<TDMNFe> NFeTeste::criarModulo(IObserverNFE *obs)
{
    auto m = std::make_unique<TDMNFe>(arquivoIni(), obs);
    m->DefinirArmazemCertificados(TArmazemCertificados(pastaCertificados(), SenhaPar(senha)));
    return m;
}

// Returns the data set already open, with 'X' on the invoices whose codes are in marcadas.
std::unique_ptr<TDataSet> NFeTeste::lista(int empresa, const QList<int> &marcadas)
{
    // The customer's delivery city and registration take precedence, falling back to the partner's
    // own when null or when there is no cli row. nfchave joins its parts without separators:
    // partner 12 with number 31 and partner 123 with number 1 both give 1231 after the company, so
    // nfcod is what identifies a row.
    auto ds = std::make_unique<TDataSet>(QStringLiteral(
        "select cast(case when nf.nfcod = any(cast(:0 as integer[])) then 'X' else '' end as varchar(1)) as \"check\", "
        "cast(nf.nfempparcod as varchar) || cast(nf.nfparcod as varchar) || cast(nf.nfnum as varchar) || nf.nfserie as nfchave, "
        "nf.nfnum || '-' || nf.nfserie as nfnum, nf.nfnum as numnf, nf.nfserie, nf.nfparcod, nf.nfempparcod, nf.nfcod, "
        "duf.ufsigla, coalesce(cli.cli_ie_ent, d.parierg) as inscricao, nfe.nfechave, nfe.nfe_xml_id "
        "from nf join par d on d.parcod = nf.nfparcod left join cli on cli.cliparcod = d.parcod "
        "left join mun dmun on dmun.muncod = coalesce(cli.climuncodent, d.parmuncod) left join uf duf on duf.ufsigla = dmun.munufsigla "
        "left join nfe on nfe.nfenfcod = nf.nfcod where nf.nfempparcod = :1 order by nf.nfcod"));
    ds->definirParametros(QVariantList{ListaCodigosSQL(marcadas), empresa});
    ds->abrir();
    return ds;
}
