/*
 * Runs the queries behind a customer's consultation pages and hands their rows to the grids
 * through one data source per dataset. The constructor sets labels and formats once and hooks the
 * scroll events; after that the open methods pick a statement and its values and pass both to
 * abrir, which replaces the dataset's content. Invoices and orders are masters: opening one, or
 * moving to another row in it, reopens its item dataset. The statement and the order items also
 * depend on the shared EmpresaAtual, while the other pages receive their company from the caller.
 * Totals and indicators are read back from rows already loaded, without a new query.
 */
#include "registers/parties/customers/DMConsultaCliente.h"

#include "framework/data/Campo.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"

namespace {

// TRotulo keeps pointers to these formats, so they need to live at least as long as the label
// tables; at namespace scope they last for the whole program.
const QString kMoeda = QStringLiteral("#,##0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");
// Minutes are written nn because mm already means the month in this notation.
const QString kDataHora = QStringLiteral("dd/mm/yyyy hh:nn:ss");

// One column's caption and, optionally, its display format. A null formato leaves the field's
// format as it is, which suits codes, names and plain counts.
struct TRotulo {
    const char *campo;
    const char *rotulo;
    const QString *formato;
};

// Gives the columns in rotulos a caption and format, and hides those in ocultos. Hidden columns
// stay in the dataset, so code can still read them by name.
void rotular(TDataSet &ds, std::initializer_list<TRotulo> rotulos, std::initializer_list<const char *> ocultos = {})
{
    for (const TRotulo &r : rotulos) {
        TCampo &c = ds.definirCampo(QString::fromLatin1(r.campo));
        // Captions carry accents and are decoded as UTF-8, unlike the column names, which are
        // plain ASCII; decoding them as Latin-1 would garble a text such as "Situação".
        c.definirRotulo(QString::fromUtf8(r.rotulo));
        if (r.formato) c.definirFormatoExibicao(*r.formato);
    }
    for (const char *c : ocultos) ds.definirCampo(QString::fromLatin1(c)).definirVisivel(false);
}

// A column that is absent or null gives a default QDate, whose isValid() is false, so callers test
// the date itself and need no separate flag.
QDate dataOuInvalida(const TDataSet &ds, const char *campo)
{
    const TCampo *c = ds.localizarCampo(QString::fromLatin1(campo));
    return c && !c->nulo() ? c->data() : QDate();
}

// An absent or null column gives the default Decimal, so the caller cannot tell "not recorded"
// from a recorded zero.
Decimal decimal(const TDataSet &ds, const char *campo)
{
    const TCampo *c = ds.localizarCampo(QString::fromLatin1(campo));
    return c && !c->nulo() ? c->decimal() : Decimal();
}

int inteiro(const TDataSet &ds, const char *campo)
{
    const TCampo *c = ds.localizarCampo(QString::fromLatin1(campo));
    return c && !c->nulo() ? c->inteiro() : 0;
}

} // namespace

// Each source is bound for good to the dataset of the same page. The header declares the datasets
// before the sources, so on destruction the sources go first and never point at a destroyed
// dataset.
TDMConsultaCliente::TDMConsultaCliente(QObject *dono)
    : QObject(dono), DsExt(&QueryExt), DsDados(&QDados), DsNF(&QueryNF), DsNFI(&QueryNFI), DsHistPvItem(&QHistPvItem), DsHistPV(&QHistPV),
      DsHistPVI(&QHistPVI), DsiPV(&QiPV), DsiPVI(&QiPVI), DsEstCli(&QueryEstCli), DsCliCred(&QCliCred)
{
    QueryExt.nome = QStringLiteral("QueryExt");
    QDados.nome = QStringLiteral("QDados");
    QueryNF.nome = QStringLiteral("QueryNF");
    QueryNFI.nome = QStringLiteral("QueryNFI");
    QHistPvItem.nome = QStringLiteral("QHistPvItem");
    QHistPV.nome = QStringLiteral("QHistPV");
    QHistPVI.nome = QStringLiteral("QHistPVI");
    QiPV.nome = QStringLiteral("QiPV");
    QiPVI.nome = QStringLiteral("QiPVI");
    QueryEstCli.nome = QStringLiteral("QueryEstCli");
    QCliCred.nome = QStringLiteral("QCliCred");
    definirCampos();
    // With automatic editing off, typing in a bound control does not put a row into edit mode; the
    // stock marks are changed only by the methods that call editar themselves.
    for (TFonteDados *f : {&DsExt, &DsDados, &DsNF, &DsNFI, &DsHistPvItem, &DsHistPV, &DsHistPVI, &DsiPV, &DsiPVI, &DsEstCli, &DsCliCred})
        f->definirAutoEdicao(false);
    QueryNF.aposRolar = [this](TDataSet &) { abrirItensNota(); };
    // The scrolled dataset arrives as ds and is passed on as the master, so one method serves both
    // order pages; the pairing with the right item dataset is fixed in these two hooks.
    QHistPV.aposRolar = [this](TDataSet &ds) { abrirItensPedido(ds, QHistPVI); };
    QiPV.aposRolar = [this](TDataSet &ds) { abrirItensPedido(ds, QiPVI); };
    // rows are never added to the customer's stock here
    QueryEstCli.antesInserir = [](TDataSet &) { throw Abortar(); };
}

void TDMConsultaCliente::definirCampos()
{
    // The hidden t_ columns hold the totals of the whole statement, repeated on each row.
    // TotaisExtrato reads most of them by name, so renaming one here means renaming it there and
    // in the SQL.
    rotular(QueryExt,
            {{"creceb_emp_cod", "Filial", nullptr},          {"situacao", "Situação", nullptr},
             {"creceb_dev_cod", "Cli.Cód", nullptr},         {"creceb_nfnum", "Nota Fiscal", nullptr},
             {"creceb_docnum", "Núm.Doc", nullptr},          {"creceb_tc_tdoc", "Tipo.Cob", nullptr},
             {"creceb_dtemi", "Dt.Emissão", &kData},         {"creceb_dtlan", "Dt.Lanc", &kData},
             {"creceb_vl", "Valor", &kMoeda},                {"creceb_vljuros", "Juros", &kMoeda},
             {"creceb_vlmulta", "Multa", &kMoeda},           {"creceb_vlatual", "Valor Atual", &kMoeda},
             {"creceb_dtvenc", "Dt.Venc", &kData},           {"creceb_dtpag", "Data pag", &kData},
             {"creceb_atraso", "Atraso", nullptr},           {"creceb_bai_dt", "Dt.Baixa", &kData},
             {"creceb_nossonum", "Nosso Número", nullptr},   {"creceb_tcban_cod", "Cód.Banco.Boleto", nullptr},
             {"creceb_tcban_des", "Banco.Boleto", nullptr},  {"creceb_ban_des", "Banco", nullptr},
             {"creceb_cheq_agencia", "Agência", nullptr},    {"creceb_cheq_contacorr", "Conta Corrente", nullptr},
             {"creceb_orgaoprotesto", "Órgão Protesto", nullptr}, {"creceb_vlprotesto", "Valor Protesto", &kMoeda},
             {"creceb_cod", "Cód.Doc", nullptr},             {"creceb_obs", "Observação", nullptr},
             {"creceb_vlcomdesc", "Valor c/ Desconto", &kMoeda}, {"creceb_vlprinc", "Valor Principal", &kMoeda}},
            {"t_creceb_qt", "t_creceb_vlcomdesc", "t_creceb_vlprinc", "t_creceb_vljuros", "t_creceb_vlmulta", "t_creceb_vlatual"});
    rotular(QDados, {{"maior_compra", "Maior Compra", &kMoeda}, {"vencido", "Vencido", &kMoeda}, {"total_compra", "Total Compra", &kMoeda},
                     {"media_compra", "Média Compra", &kMoeda}, {"cliducomp", "Ult.Compra", &kData}, {"clidpcomp", "1ª Compra", &kData},
                     {"clipz", "Prazo Max. Venda", nullptr}, {"clicred", "Crédito Atual", &kMoeda}});
    rotular(QueryNF, {{"nfcod", "Código", nullptr},          {"nfempparcod", "Filial", nullptr},   {"nfparcod", "Cliente", nullptr},
                      {"nfdtemi", "Dt.Emissão", &kData},     {"nfnum", "Nota Fiscal", nullptr},    {"nfserie", "Série", nullptr},
                      {"nfvl", "Valor", &kMoeda},            {"nfsta", "Status", nullptr},         {"nfopnfcod", "Cód.Operação", nullptr},
                      {"opnfdes", "Operação", nullptr},      {"opnftopnfcod", "Tipo Op.", nullptr}, {"nftranspcod", "Cód.Transp.", nullptr},
                      {"transp_pardes", "Transportadora", nullptr}, {"nfrcaparcod", "Cód.Vendedor", nullptr},
                      {"ven_pardes", "Vendedor", nullptr},   {"nfvlfrete", "Vl.Frete", &kMoeda},   {"nfcarcod", "Carregamento", nullptr},
                      {"nfvlseguro", "Vl.Seguro", &kMoeda},  {"nfpvcod", "Cód.Pedido", nullptr}});
    rotular(QueryNFI, {{"procod", "Cód.Produto", nullptr}, {"prodes", "Produto", nullptr}, {"nfiuvedes", "Embalagem", nullptr},
                       {"nfiuveun", "Unidade", nullptr},   {"nfiqtde", "Qtde", nullptr},   {"nfivlunit", "Vl.Unitário", &kMoeda},
                       {"nfivl", "Vl.Total", &kMoeda}});
    rotular(QHistPvItem,
            {{"nfnum", "Nota Fiscal", nullptr},         {"nfdtemi", "Dt.Emissão", &kData},       {"pvcod", "Cód.Pedido", nullptr},
             {"pviprocod", "Cód.Produto", nullptr},     {"prodes", "Produto", nullptr},          {"pviuvedes", "Embalagem", nullptr},
             {"pvivltab", "Vl.Tabela", &kMoeda},        {"pvivlven", "Vl.Venda", &kMoeda},       {"menor_pvivlven", "Menor.Vl.Venda", &kMoeda},
             {"maior_pvivlven", "Maior.Vl.Venda", &kMoeda}, {"media_pvivlven", "Média.Vl.Venda", &kMoeda}, {"desconto", "Desconto", &kMoeda},
             {"pviqtde", "Qtde", nullptr},              {"pviqtdeatecar", "Qt.Atendido", nullptr}, {"vltotal", "Vl.Total.Venda", &kMoeda}},
            {"menor_pvivltab", "maior_pvivltab", "media_pvivltab"});
    // Both order lists come from SQLPedidosCliente and differ only in its flag, so one table of
    // captions serves the two.
    for (TDataSet *ds : {&QHistPV, &QiPV})
        rotular(*ds, {{"pvcod", "Cód.Pedido", nullptr},      {"pvsta", "Status", nullptr},          {"plpgcod", "Cód.Plano", nullptr},
                      {"plpgdes", "Plano", nullptr},         {"tccod", "Cód.Cobrança", nullptr},    {"tcdes", "Cobrança", nullptr},
                      {"pvfvcodrem", "Venda Futura", nullptr}, {"pvvltotal", "Vl.Total", &kMoeda},  {"pvvltotalatecar", "Vl.Atendido", &kMoeda},
                      {"pvcliparcod", "Cód.Cliente", nullptr}, {"cliente", "Cliente", nullptr},     {"pvrcaparcod", "Cód.Vendedor", nullptr},
                      {"vendedor", "Vendedor", nullptr},     {"pvcarcod", "Carregamento", nullptr}, {"opnfcod", "Cód.Operação", nullptr},
                      {"opnfdes", "Operação", nullptr},      {"obs", "Observação", nullptr},        {"pvdtprog", "Dt.Programada", &kData},
                      {"pvcadhorario", "Dt.Cadastro", &kDataHora}, {"pvnumped", "Nº Pedido", nullptr}, {"pvvlfrete", "Vl.Frete", &kMoeda},
                      {"pvvlseguro", "Vl.Seguro", &kMoeda},  {"total", "Total", &kMoeda}});
    // The items of both order pages come from the same SQLItensPedido statement, hence the shared
    // captions.
    for (TDataSet *ds : {&QHistPVI, &QiPVI})
        rotular(*ds, {{"pviprocod", "Cód.Produto", nullptr}, {"prodes", "Produto", nullptr},     {"pviuvedes", "Embalagem", nullptr},
                      {"pvivltab", "Vl.Tabela", &kMoeda},     {"pvivlven", "Vl.Venda", &kMoeda},  {"desconto", "Desconto", &kMoeda},
                      {"pviqtde", "Qtde", nullptr},           {"pviqtdeatecar", "Qt.Atendido", nullptr}, {"valor_total", "Vl.Total", &kMoeda}});
    rotular(QueryEstCli, {{"x", "X", nullptr},                 {"procod", "Código", nullptr},        {"codbarras", "Cód.Barras", nullptr},
                          {"proref", "Referência", nullptr},   {"descricao", "Descrição", nullptr},  {"estcliestmin", "Estoque Padrão", nullptr},
                          {"estclipercmax", "(%) Perc. Máximo", nullptr}, {"estcliest", "Qtde em estoque", nullptr}});
    rotular(QCliCred,
            {{"clicredcod", "Id", nullptr},          {"clicredv", "Valor", &kMoeda},         {"clicreddlanc", "Dt. Lanc.", &kDataHora},
             {"clicredfunparcod", "Func.", nullptr}, {"pardes", "Funcionário", nullptr},     {"clicredtipo", "Tipo. Mov", nullptr},
             {"doc_notafiscal", "Nota Fiscal", nullptr}, {"clicredobs", "Obs.:", nullptr}},
            {"clicredcliparcod", "clicreddoccod"});
}

// Closes the dataset before swapping its statement, then sets the values and opens it. Values are
// positional: the order in each caller's list has to follow the numbering of the parameters in its
// SQL.
void TDMConsultaCliente::abrir(TDataSet &ds, const QString &sql, const QVariantList &valores)
{
    ds.fechar();
    ds.definirSQL(sql);
    ds.definirParametros(valores);
    ds.abrir();
}

TTotaisExtrato TDMConsultaCliente::AbrirExtrato(const TFiltroExtrato &f)
{
    // The filter is turned into SQL before abrir closes anything, so if building it raises, the
    // previous statement stays on screen.
    const TFiltroSQL sql = SQLExtrato(f);
    abrir(QueryExt, sql.sql, sql.valores);
    // The indicators are loaded into QDados and the returned copy is dropped here; a caller that
    // wants them calls Indicadores afterwards.
    AbrirDados(f.cliente, EmpresaAtual);
    return TotaisExtrato();
}

// Reads by position from row 0, so the row selected in the grid has no influence. The totals must
// not be summed over the rows: with three documents of 100, 150 and 200, every row carries 450 as
// the total, and adding them up would give 1350.
TTotaisExtrato TDMConsultaCliente::TotaisExtrato() const
{
    TTotaisExtrato t;
    if (!QueryExt.ativo() || QueryExt.vazio()) return t;
    // the window totals repeat on every row: the first one's
    auto valor = [this](const char *campo) { return QueryExt.valorNaPosicao(0, QueryExt.campo(QString::fromLatin1(campo))); };
    t.quantidade = valor("t_creceb_qt").toInt();
    t.total = valor("t_creceb_vlcomdesc").value<Decimal>();
    t.juros = valor("t_creceb_vljuros").value<Decimal>();
    t.multa = valor("t_creceb_vlmulta").value<Decimal>();
    t.atual = valor("t_creceb_vlatual").value<Decimal>();
    return t;
}

TIndicadoresCliente TDMConsultaCliente::AbrirDados(int cliente, int empresa)
{
    abrir(QDados, SQLDadosCliente(), {cliente, empresa});
    return Indicadores();
}

// Rebuilds the indicators from the loaded QDados row, so it can be called again without going to
// the database. A closed or empty dataset gives the defaults: zeros, invalid dates and no
// quarterly average.
TIndicadoresCliente TDMConsultaCliente::Indicadores() const
{
    TIndicadoresCliente r;
    if (!QDados.ativo() || QDados.vazio()) return r;
    r.maiorCompra = decimal(QDados, "maior_compra");
    r.maiorAtraso = inteiro(QDados, "maior_atraso");
    r.vencido = decimal(QDados, "vencido");
    r.totalCompra = decimal(QDados, "total_compra");
    r.numeroCompras = inteiro(QDados, "num_compra");
    r.mediaCompra = decimal(QDados, "media_compra");
    r.ultimaCompra = dataOuInvalida(QDados, "cliducomp");
    r.primeiraCompra = dataOuInvalida(QDados, "clidpcomp");
    r.prazoMaximo = inteiro(QDados, "clipz");
    r.creditoAtual = decimal(QDados, "clicred");
    // Has to come after the assignments above, since it works from the values already put in r.
    // The result is optional, so a customer without an average is distinct from one whose average
    // is zero.
    r.mediaTrimestral = MediaTrimestralCompra(r.totalCompra, r.numeroCompras, r.primeiraCompra, r.ultimaCompra);
    return r;
}

void TDMConsultaCliente::AbrirNotas(int cliente, const QString &empresa)
{
    // abrir would close the dataset as well, but its arguments are evaluated first, and
    // CodigoEmpresaConsulta raises on a refused code. Closing both datasets beforehand keeps the
    // former customer's invoices and items from staying on screen in that case.
    QueryNF.fechar();
    QueryNFI.fechar();
    abrir(QueryNF, SQLNotasCliente(), {cliente, CodigoEmpresaConsulta(empresa)});
    // Loads the first invoice's items explicitly, so they do not depend on whether opening the
    // master fires its scroll event.
    abrirItensNota();
}

// Brings the items in line with the current invoice. With no invoice there is no nfcod to read, so
// the items are closed instead of keeping those of the last one shown.
void TDMConsultaCliente::abrirItensNota()
{
    if (QueryNF.vazio()) {
        QueryNFI.fechar();
        return;
    }
    abrir(QueryNFI, SQLItensNota(), {QueryNF.campo(QStringLiteral("nfcod")).inteiro()});
}

void TDMConsultaCliente::AbrirHistoricoItens(int cliente, const QString &empresa)
{
    // Closed ahead of the company check for the same reason as in AbrirNotas: a refused code must
    // leave an empty page.
    QHistPvItem.fechar();
    abrir(QHistPvItem, SQLHistoricoItens(), {cliente, CodigoEmpresaConsulta(empresa)});
}

void TDMConsultaCliente::AbrirHistoricoPedidos(int cliente, const QString &empresa)
{
    QHistPV.fechar();
    QHistPVI.fechar();
    // The false asks for the finished orders; AbrirPedidosPendentes passes true for the pending
    // ones.
    abrir(QHistPV, SQLPedidosCliente(false), {cliente, CodigoEmpresaConsulta(empresa)});
    abrirItensPedido(QHistPV, QHistPVI);
}

void TDMConsultaCliente::AbrirPedidosPendentes(int cliente, const QString &empresa)
{
    QiPV.fechar();
    QiPVI.fechar();
    abrir(QiPV, SQLPedidosCliente(true), {cliente, CodigoEmpresaConsulta(empresa)});
    abrirItensPedido(QiPV, QiPVI);
}

// Shared by both order pages, from the scroll hooks and straight after opening a list. A closed or
// empty master closes its items, since there is no pvcod to look up.
void TDMConsultaCliente::abrirItensPedido(TDataSet &pedidos, TDataSet &itens)
{
    if (!pedidos.ativo() || pedidos.vazio()) {
        itens.fechar();
        return;
    }
    abrir(itens, SQLItensPedido(), {pedidos.campo(QStringLiteral("pvcod")).inteiro(), EmpresaAtual});
}

// The company comes as a number, not as text typed on a page, so it does not go through
// CodigoEmpresaConsulta.
void TDMConsultaCliente::AbrirEstoqueCliente(int cliente, int empresa) { abrir(QueryEstCli, SQLEstoqueCliente(), {cliente, empresa}); }

void TDMConsultaCliente::AbrirMovimentosCredito(const TFiltroMovCredito &f)
{
    const TFiltroSQL sql = SQLMovimentosCredito(f);
    abrir(QCliCred, sql.sql, sql.valores);
}

void TDMConsultaCliente::FecharTodos()
{
    // Item datasets are listed before their masters, so no items stay open under a master that is
    // already closed.
    for (TDataSet *ds : {&QueryExt, &QDados, &QueryNFI, &QueryNF, &QHistPvItem, &QHistPVI, &QHistPV, &QiPVI, &QiPV, &QueryEstCli, &QCliCred})
        ds->fechar();
}

// Walks all rows to set or clear the mark, then returns to the row the user was on: with five rows
// and the third selected, five are changed and the third is selected again.
void TDMConsultaCliente::MarcarEstoqueCliente(bool marcar)
{
    if (!QueryEstCli.ativo() || QueryEstCli.vazio()) return;
    const qint64 atual = QueryEstCli.marcador();
    // Keeps the grid from following the cursor through the loop. The guard lasts until the method
    // ends, so the controls come back after the bookmark is restored, and also if a row raises.
    TControlesDesabilitados desabilitados(QueryEstCli);
    for (QueryEstCli.primeiro(); !QueryEstCli.eof(); QueryEstCli.proximo()) {
        QueryEstCli.editar();
        QueryEstCli.campo(QStringLiteral("x")).definirValor(marcar ? QStringLiteral("X") : QStringLiteral(" "));
        QueryEstCli.gravar();
    }
    QueryEstCli.irParaMarcador(atual);
}

// Flips the mark of the current row only and does not move the cursor.
void TDMConsultaCliente::AlternarMarcaEstoqueCliente()
{
    if (!QueryEstCli.ativo() || QueryEstCli.vazio()) return;
    TCampo &marca = QueryEstCli.campo(QStringLiteral("x"));
    // An unmarked row holds a space, not an empty text, so the value is trimmed before comparing.
    // Only a capital X counts as marked; anything else becomes X.
    const bool marcado = marca.texto().trimmed() == QLatin1String("X");
    QueryEstCli.editar();
    marca.definirValor(marcado ? QStringLiteral(" ") : QStringLiteral("X"));
    QueryEstCli.gravar();
}
