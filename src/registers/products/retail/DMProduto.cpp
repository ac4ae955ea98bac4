/*
 * Edits and checks the product returned by produto() for the retail register. The filter and
 * principal methods read or change its packaging and supplier lists in memory, and the Validar
 * methods compare entries with those lists and with the database. A refused entry raises
 * ExcecaoCampoProduto with the message and the name of the column concerned.
 * DefinirFornecedorPrincipal also records the supplier code in Edicao, which ValidarProduto later
 * uses for its reference check.
 */
#include "registers/products/retail/DMProduto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ServicoProduto.h"

namespace {

// The column name is pasted into the SQL, since an identifier cannot be bound as a value; pass
// fixed names, never user input. The cast to text lets one helper read both letter flags and
// numbers, which the caller converts.
QString confVarejo(const char *coluna)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select cast(%1 as text) from conf where confempparcod = :0").arg(QLatin1String(coluna)),
                                      EmpresaAtual));
}

QString campoObrigatorioVarejo(const QString &rotulo)
{
    return QStringLiteral("É obrigatório o preenchimento do campo \"") + rotulo + QStringLiteral("\"");
}

} // namespace

// Both flags are read once, for the company current at construction, while ValidarProduto reads
// its settings again at each call.
TDMProduto::TDMProduto()
{
    permiteCodBarrasDuplicado = confVarejo("conf_permite_dupli_codbarras") == QLatin1String("S");
    aproveitaCreditoPISCOFINS =
        ValorTexto(SelecionarValor(QStringLiteral("select empaprovcredpiscofins from emp where empparcod = :0"), EmpresaAtual)) == QLatin1String("S");
}

// The result holds copies: changing an entry in it leaves the product as it was.
QList<EmbalagemProduto> TDMProduto::FiltrarEmbalagens(const QString &tipo) const
{
    QList<EmbalagemProduto> r;
    for (const EmbalagemProduto &e : produto().embalagens)
        if (e.uvetipo == tipo) r << e;
    return r;
}

QList<FornecedorProduto> TDMProduto::FiltrarFornecedores(const QString &tipo) const
{
    QList<FornecedorProduto> r;
    for (const FornecedorProduto &f : produto().fornecedores)
        if (f.fpetipo == tipo) r << f;
    return r;
}

// Gives the first packaging of type "P", or null when there is none. The pointer goes into the
// list itself, so writing through it edits the product, and it must not be kept across an
// insertion or removal.
EmbalagemProduto *TDMProduto::EmbalagemPrincipal()
{
    for (EmbalagemProduto &e : produto().embalagens)
        if (e.uvetipo == QLatin1String("P")) return &e;
    return nullptr;
}

FornecedorProduto *TDMProduto::FornecedorPrincipal()
{
    for (FornecedorProduto &f : produto().fornecedores)
        if (f.fpetipo == QLatin1String("P")) return &f;
    return nullptr;
}

void TDMProduto::DefinirEmbalagemPrincipal(const EmbalagemProduto &e)
{
    // The copy is complete before the list is touched, so e may itself be an element of that list.
    EmbalagemProduto nova = e;
    nova.uvetipo = QStringLiteral("P");
    nova.uvedes = e.uvedes.trimmed();
    if (EmbalagemProduto *atual = EmbalagemPrincipal()) {
        nova.uvecod = atual->uvecod;   // the row keeps its key
        *atual = nova;
    } else {
        // A key carried in by e is dropped: with no principal yet, an e with uvecod 7 is added
        // with 0, which marks it as new for the save.
        nova.uvecod = 0;
        produto().embalagens << nova;
    }
}

// Replaces the whole principal link, supplier code included, or adds one when the product has
// none.
void TDMProduto::DefinirFornecedorPrincipal(const FornecedorProduto &f)
{
    FornecedorProduto novo = f;
    novo.fpetipo = QStringLiteral("P");
    if (FornecedorProduto *atual = FornecedorPrincipal()) *atual = novo;
    else produto().fornecedores << novo;
    // Must follow the principal supplier, because ValidarProduto looks for duplicate references
    // among the products of this supplier.
    Edicao.fornecedorAtual = novo.fpeforparcod;
}

// anterior is the description the row had before the edit, as the list may still hold it under
// that name. With "UN" and "CX" listed, renaming "CX" to "UN" is refused, while keeping "CX"
// passes. For a new row pass an empty anterior, so that no filled description is exempt. Case
// counts: "cx" and "CX" differ.
void TDMProduto::ValidarDescricaoEmbalagem(const EmbalagemProduto &e, const QString &anterior) const
{
    const QString des = e.uvedes.trimmed();
    if (des.isEmpty()) throw ExcecaoCampoProduto(campoObrigatorioVarejo(QStringLiteral("Descrição")), QStringLiteral("uvedes"));
    for (const EmbalagemProduto &o : produto().embalagens) {
        const QString d = o.uvedes.trimmed();
        if (d != des || d == anterior.trimmed()) continue;   // another description, or the row itself
        throw ExcecaoCampoProduto(QStringLiteral("Esta Descrição de Embalagem já está sendo utilizada neste produto: ") + des,
                                  QStringLiteral("uvedes"));
    }
}

// Looks at the saved rows only; ValidarCodigoBarrasLista covers packagings still in memory. An
// empty barcode passes.
void TDMProduto::ValidarCodigoBarras(const EmbalagemProduto &e) const
{
    const QString cb = e.uvecodbar.trimmed();
    if (cb.isEmpty() || permiteCodBarrasDuplicado) return;
    // equality, bound as a value: '%' and '_' are characters of the barcode like any other. Any
    // product's packaging of another description counts, this product's own included.
    const QVariantList r = SelecionarValor(QStringLiteral("select procod, prodes, uvedes from pro join uve on procod = uveprocod "
                                                          "where uvecodbar = :0 and uvedes <> :1 order by uvecod limit 1"),
                                           {cb, e.uvedes.trimmed()})
                               .toList();
    if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
        throw ExcecaoCampoProduto(QStringLiteral("Este Código de Barras esta sendo usado no produto: ") + ValorTexto(r.value(0)) +
                                      QStringLiteral(" ") + ValorTexto(r.value(1)) + QStringLiteral(" na embalagem: ") + ValorTexto(r.value(2)),
                                  QStringLiteral("uvecodbar"));
}

// Compares within the packagings of one type held in memory. An entry with the same trimmed
// description is taken as the row being checked and skipped.
void TDMProduto::ValidarCodigoBarrasLista(const EmbalagemProduto &e, const QString &tipo) const
{
    const QString cb = e.uvecodbar.trimmed();
    if (cb.isEmpty() || permiteCodBarrasDuplicado) return;
    for (const EmbalagemProduto &o : FiltrarEmbalagens(tipo))
        if (o.uvedes.trimmed() != e.uvedes.trimmed() && o.uvecodbar.trimmed() == cb)
            throw ExcecaoCampoProduto(QStringLiteral("Este Código de Barras esta sendo usado nesse DataSet na embalagem: ") + o.uvedes,
                                      QStringLiteral("uvecodbar"));
}

// The field checks come before the queries, so an incomplete link costs no database access.
void TDMProduto::ValidarFornecedor(const FornecedorProduto &f, bool novo) const
{
    if (f.fpeforparcod <= 0) throw ExcecaoCampoProduto(QStringLiteral("Preencha o Código do Fornecedor"), QStringLiteral("fpeforparcod"));
    if (f.fpecodproforn.trimmed().isEmpty())
        throw ExcecaoCampoProduto(QStringLiteral("Preencha o Código do produto nesse Fornecedor."), QStringLiteral("fpecodproforn"));
    if (f.fpemult <= Decimal(0))
        throw ExcecaoCampoProduto(QStringLiteral("Preencha o Multiplicador de Entrada para esse Fornecedor."), QStringLiteral("fpemult"));
    if (!ExisteRegistro(QStringLiteral("select 1 from forn where forparcod = :0"), f.fpeforparcod))
        throw ExcecaoCampoProduto(QStringLiteral("Código \"Fornecedor\" inexistente!"), QStringLiteral("fpeforparcod"));
    // Only a new link is tested against the existing principal. With supplier 10 as principal,
    // adding 20 as "P" is refused, while 10 again passes because its own code is skipped.
    if (novo && f.fpetipo == QLatin1String("P"))
        for (const FornecedorProduto &o : produto().fornecedores)
            if (o.fpeforparcod != f.fpeforparcod && o.fpetipo == QLatin1String("P"))
                throw ExcecaoCampoProduto(QStringLiteral("O fornecedor: ") + QString::number(o.fpeforparcod) + QStringLiteral(" - ") +
                                              ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), o.fpeforparcod)) +
                                              QStringLiteral(" já é o fornecedor principal."),
                                          QStringLiteral("fpeforparcod"));
}

// Stops at the first refusal, so the order of the checks decides which message the user sees. The
// lookups leave out the product's own row by procod.
void TDMProduto::ValidarProduto() const
{
    const Produto &p = produto();
    const QString des = p.prodes.trimmed();
    if (des.isEmpty()) throw ExcecaoCampoProduto(campoObrigatorioVarejo(QStringLiteral("prodes")), QStringLiteral("prodes"));
    const int outro = ValorInteiro(
        SelecionarValor(QStringLiteral("select procod from pro where trim(prodes) = :0 and procod <> :1 limit 1"), {des, p.procod}));
    if (outro > 0)
        throw ExcecaoCampoProduto(QStringLiteral("A Descrição: '") + des + QStringLiteral("' já está sendo utilizada no produto: ") +
                                      QString::number(outro),
                                  QStringLiteral("prodes"));
    const QString red = p.prodesreduzida.trimmed();
    // An empty reduced description is skipped: ProdutoComDescricaoReduzida requires a filled one,
    // and several products may lack it for a time.
    if (!red.isEmpty()) {
        const int r = ServicoProduto::ProdutoComDescricaoReduzida(red, p.procod);
        if (r > 0)
            throw ExcecaoCampoProduto(QStringLiteral("A Descrição Reduzida: '") + red + QStringLiteral("' já está sendo utilizada no produto: ") +
                                          QString::number(r),
                                      QStringLiteral("prodesreduzida"));
    }
    const QString ref = p.proref.trimmed();
    // Runs when the first setting is 1 and the second is not "S"; an empty second setting
    // therefore counts as duplicates refused. An empty first setting converts to 0 and skips the
    // check.
    if (!ref.isEmpty() && confVarejo("conf_nfe_cof_ref_prod").toInt() == 1 && confVarejo("confpermitirrefduplicada") != QLatin1String("S")) {
        const QVariantList r =
            SelecionarValor(QStringLiteral("select procod, prodes from pro where procod <> :0 and proref = :1 limit 1"), {p.procod, ref}).toList();
        if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
            throw ExcecaoCampoProduto(QStringLiteral("A Referência: ") + ref + QStringLiteral(" já está sendo utilizada no produto: ") +
                                          ValorTexto(r.value(0)) + QStringLiteral(" - ") + ValorTexto(r.value(1)),
                                      QStringLiteral("proref"));
    }
    // the reference per supplier is checked at every save, whatever the company's setting
    const int fornecedor = Edicao.fornecedorAtual;
    // If supplier 10 is current and already linked to product 5 with reference "A1", product 8
    // cannot take "A1". With no current supplier the check is skipped.
    if (!ref.isEmpty() && fornecedor > 0 &&
        ExisteRegistro(QStringLiteral("select proref from pro join fpe on fpeforparcod = :0 and fpeprocod = procod and proref = :1 "
                                      "where procod <> :2 limit 1"),
                       {fornecedor, ref, p.procod}))
        throw ExcecaoCampoProduto(QStringLiteral("Referência já cadastrada."), QStringLiteral("proref"));
    if (p.estoque.estappcod <= 0) throw ExcecaoCampoProduto(QStringLiteral("Informe a aplicação do produto."), QStringLiteral("estappcod"));
    // Equal values pass: a minimum of 10 accepts an order point of 10 and refuses 9.
    if (p.estoque.estqtdemin > p.estoque.estqtdepontoped)
        throw ExcecaoCampoProduto(QStringLiteral("Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"),
                                  QStringLiteral("estqtdepontoped"));
    // Each row holds the failed condition, the label for the message and the column name. The
    // conditions are all evaluated here, and the first true one in this order is raised. Labels go
    // through fromUtf8 because some have accents.
    const std::tuple<bool, const char *, const char *> obrigatorios[] = {
        {p.prodeppcod <= 0, "Departamento", "prodeppcod"},
        {p.promarcascod <= 0, "Marca", "promarcascod"},
        {p.proncm.trimmed().isEmpty(), "NCM", "proncm"},
        {p.estoque.estcecod <= 0, "Categoria de Comissão", "estcecod"},
        {p.estoque.estcstpiscofinscod.trimmed().isEmpty(), "CST Pis/Cofins", "estcstpiscofinscod"}};
    for (const auto &[vazio, rotulo, campo] : obrigatorios)
        if (vazio) throw ExcecaoCampoProduto(campoObrigatorioVarejo(QString::fromUtf8(rotulo)), QString::fromLatin1(campo));
}

// The description identifies the packaging, as unsaved ones share uvecod 0;
// ValidarDescricaoEmbalagem refuses a repeated description within the product.
void TDMProduto::ExcluirEmbalagem(const QString &descricao)
{
    Edicao.ExcluirEmbalagem(descricao);
}
