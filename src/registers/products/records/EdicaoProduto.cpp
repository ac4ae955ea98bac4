/*
 * Holds one product in memory while it is viewed, typed or copied, and takes it from the database
 * and back. Abrir reads the product with its stock data, packagings, suppliers and lists; the
 * Gravar and Excluir methods of the single rows change that copy, and Gravar checks the whole and
 * saves it in a transaction. The state decides what is allowed: Alterar and Excluir start from a
 * product being viewed, Gravar needs an insertion or an edit. Failed checks raise an exception
 * that names the column at fault, and the first failure ends the check.
 */
#include "registers/products/records/EdicaoProduto.h"

#include "framework/business/CustoProduto.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ServicoProduto.h"

namespace {

// A value that does not convert counts as 0, so the caller cannot tell it from a stored zero.
// Where that difference matters, decimalOuNulo is used.
Decimal decimalDe(const QVariant &v) { return v.canConvert<Decimal>() ? v.value<Decimal>() : Decimal(0); }
// Keeps NULL apart from 0, so a supplier value that was never set does not turn into a typed zero.
std::optional<Decimal> decimalOuNulo(const QVariant &v)
{
    if (v.isNull() || !v.canConvert<Decimal>()) return std::nullopt;
    return v.value<Decimal>();
}

// The column name becomes part of the SQL text, so it has to be a constant of the program, not
// typed input. The cast lets a column of another type be read as text too.
QString textoConf(const char *coluna)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select cast(%1 as text) from conf where confempparcod = :0").arg(QLatin1String(coluna)),
                                      EmpresaAtual));
}

QString obrigatorio(const QString &rotulo)
{
    return QStringLiteral("É obrigatório o preenchimento do campo \"") + rotulo + QStringLiteral("\"");
}

} // namespace

TEdicaoProduto::TEdicaoProduto()
{
    // Read once per object; a change of this setting is seen by the next object created. Anything
    // but "S" means that duplicates are refused.
    permiteCodBarrasDuplicado = textoConf("conf_permite_dupli_codbarras") == QLatin1String("S");
}

// Reads into a local product and assigns it near the end, so a query that fails on the way leaves
// the previous product and state in place. On success the state becomes Consulta, which also ends
// an edit in progress.
void TEdicaoProduto::Abrir(int procod)
{
    Produto p;
    const auto q = AbrirConsulta(QStringLiteral(
        "select procod, prodes, prodesreduzida, proref, proncm, prodeppcod, promarcascod, protipo, prosecpcod, procatcod, proscatcod, "
        "profamcod, proespecificacao, proncmex, proqtdiavenc, probalanca, prouvenf, proarqfoto, procest from pro where procod = :0"),
        procod);
    // A code that is not found raises nothing: the object is emptied and the state tells the
    // caller, as Duplicar checks.
    if (q->eof()) {
        produto = Produto();
        m_estado = Estado::Vazio;
        estoqueLeitura = {};
        return;
    }
    // Values are taken by position, here and in the blocks below. A column added in the middle of
    // a select shifts the index of each one after it, so new columns are easiest to add at the
    // end.
    p.procod = q->valor(0).toInt();
    p.novo = false;
    p.prodes = ValorTexto(q->valor(1));
    p.prodesreduzida = ValorTexto(q->valor(2));
    p.proref = ValorTexto(q->valor(3));
    p.proncm = ValorTexto(q->valor(4));
    p.prodeppcod = ValorInteiro(q->valor(5));
    p.promarcascod = ValorInteiro(q->valor(6));
    p.protipo = ValorTexto(q->valor(7));
    DadosCompletosProduto c;
    c.prosecpcod = ValorInteiro(q->valor(8));
    c.procatcod = ValorInteiro(q->valor(9));
    c.proscatcod = ValorInteiro(q->valor(10));
    c.profamcod = ValorInteiro(q->valor(11));
    c.proespecificacao = ValorTexto(q->valor(12));
    c.proncmex = ValorTexto(q->valor(13));
    c.proqtdiavenc = ValorInteiro(q->valor(14));
    c.probalanca = ValorTexto(q->valor(15));
    c.prouvenf = ValorTexto(q->valor(16));
    c.proarqfoto = ValorTexto(q->valor(17));
    c.procest = ValorTexto(q->valor(18));
    p.completo = c;

    const auto e = AbrirConsulta(QStringLiteral(
        "select estappcod, estcecod, estdispven, estdispfv, estforalinha, estgenero, estcstpiscofinscod, estendresumido, estqtdemin, "
        "estqtdepontoped, estusacontrolelote, estcalcdebcred, est_agrupamento, estcstipicod, estnatreceita, estrenasem, estclassiffiscal, "
        "estenddeposito, estendrua, estendpredio, estendapto, estendnivel, estvlpautapis, estvlpautacofins, estvlpautaicms, estvlpautast, "
        "estvlpautaicmsncontrib, estaliqipi, estvlpautaipi, estaprovcredicms, estaprovcredipi, estperccredicmsefetultentr, "
        "estvlcredicmsefetultentr from est where estprocod = :0 and estempparcod = :1"),
        {procod, EmpresaAtual});
    // The stock data belongs to the current company. A product without a row there keeps the
    // defaults of EstoqueProduto.
    if (!e->eof()) {
        EstoqueProduto &s = p.estoque;
        s.estappcod = ValorInteiro(e->valor(0));
        s.estcecod = ValorInteiro(e->valor(1));
        s.estdispven = ValorTexto(e->valor(2));
        s.estdispfv = ValorTexto(e->valor(3));
        s.estforalinha = ValorTexto(e->valor(4));
        s.estgenero = ValorTexto(e->valor(5));
        s.estcstpiscofinscod = ValorTexto(e->valor(6));
        s.estendresumido = ValorTexto(e->valor(7));
        s.estqtdemin = decimalDe(e->valor(8));
        s.estqtdepontoped = decimalDe(e->valor(9));
        s.estusacontrolelote = ValorTexto(e->valor(10));
        s.estcalcdebcred = ValorTexto(e->valor(11));
        s.est_agrupamento = ValorInteiro(e->valor(12));
        s.estcstipicod = ValorTexto(e->valor(13));
        s.estnatreceita = ValorTexto(e->valor(14));
        s.estrenasem = ValorTexto(e->valor(15));
        s.estclassiffiscal = ValorTexto(e->valor(16));
        s.estenddeposito = ValorInteiro(e->valor(17));
        s.estendrua = ValorInteiro(e->valor(18));
        s.estendpredio = ValorInteiro(e->valor(19));
        s.estendapto = ValorInteiro(e->valor(20));
        s.estendnivel = ValorInteiro(e->valor(21));
        s.estvlpautapis = decimalDe(e->valor(22));
        s.estvlpautacofins = decimalDe(e->valor(23));
        s.estvlpautaicms = decimalDe(e->valor(24));
        s.estvlpautast = decimalDe(e->valor(25));
        s.estvlpautaicmsncontrib = decimalDe(e->valor(26));
        s.estaliqipi = decimalDe(e->valor(27));
        s.estvlpautaipi = decimalDe(e->valor(28));
        s.estaprovcredicms = ValorTexto(e->valor(29));
        s.estaprovcredipi = ValorTexto(e->valor(30));
        s.estperccredicmsefetultentr = decimalDe(e->valor(31));
        s.estvlcredicmsefetultentr = decimalDe(e->valor(32));
    }

    const auto u = AbrirConsulta(QStringLiteral(
        "select uvecod, uvedes, uveun, uvetipo, uvemult, uvedivunit, uvecodbar, uvepesoliq, uvepesobruto, uvevolume, uvedispven, uvedispfv, "
        "uvedispentr, uvedispetiq, uvepermitirvendafracionada, uvelitro, uvealtura, uvelargura, uveprofundidade, uvepercdifpreco "
        "from uve where uveprocod = :0 order by uvecod"),
        procod);
    for (u->primeiro(); !u->eof(); u->proximo()) {
        EmbalagemProduto x;
        // The stored key stays with the packaging; a key of 0 marks one that is not in the
        // database yet.
        x.uvecod = u->valor(0).toInt();
        x.uvedes = ValorTexto(u->valor(1));
        x.uveun = ValorTexto(u->valor(2));
        x.uvetipo = ValorTexto(u->valor(3));
        x.uvemult = decimalDe(u->valor(4));
        x.uvedivunit = decimalDe(u->valor(5));
        x.uvecodbar = ValorTexto(u->valor(6));
        x.uvepesoliq = decimalDe(u->valor(7));
        x.uvepesobruto = decimalDe(u->valor(8));
        x.uvevolume = decimalDe(u->valor(9));
        x.uvedispven = ValorTexto(u->valor(10));
        x.uvedispfv = ValorTexto(u->valor(11));
        x.uvedispentr = ValorTexto(u->valor(12));
        x.uvedispetiq = ValorTexto(u->valor(13));
        x.uvepermitirvendafracionada = ValorTexto(u->valor(14));
        x.uvelitro = decimalDe(u->valor(15));
        x.uvealtura = decimalDe(u->valor(16));
        x.uvelargura = decimalDe(u->valor(17));
        x.uveprofundidade = decimalDe(u->valor(18));
        x.uvepercdifpreco = decimalDe(u->valor(19));
        p.embalagens << x;
    }

    const auto f = AbrirConsulta(QStringLiteral(
        "select fpeforparcod, fpetipo, fpecodproforn, fpemult, fpeqtmaster, fpeprodes, fpefrete, fpefretetipovalor, fpeipi, fpeipitipovalor, "
        "fpest, fpesttipovalor, fpeoutrasdesp, fpeoutrasdesptipovalor, fpeoutrasdespforn, fpeoutrasdespforntipovalor from fpe where fpeprocod = :0 and fpeempparcod = :1 "
        "order by fpetipo desc, fpeforparcod"),
        {procod, EmpresaAtual});
    // Descending kind puts "P" before "A", so the main supplier comes first. With supplier 12 as
    // "A" and 30 as "P" the list starts with 30.
    for (f->primeiro(); !f->eof(); f->proximo()) {
        FornecedorProduto x;
        x.fpeforparcod = f->valor(0).toInt();
        x.fpetipo = ValorTexto(f->valor(1));
        x.fpecodproforn = ValorTexto(f->valor(2));
        x.fpemult = decimalDe(f->valor(3));
        x.fpeqtmaster = ValorInteiro(f->valor(4));
        x.fpeprodes = ValorTexto(f->valor(5));
        // These amounts may be absent, and each has a kind of value beside it; reading them with
        // decimalDe would show zeros where nothing was set.
        ValoresFornecedor v;
        v.fpefrete = decimalOuNulo(f->valor(6));
        v.fpefretetipovalor = ValorTexto(f->valor(7));
        v.fpeipi = decimalOuNulo(f->valor(8));
        v.fpeipitipovalor = ValorTexto(f->valor(9));
        v.fpest = decimalOuNulo(f->valor(10));
        v.fpesttipovalor = ValorTexto(f->valor(11));
        v.fpeoutrasdesp = decimalOuNulo(f->valor(12));
        v.fpeoutrasdesptipovalor = ValorTexto(f->valor(13));
        v.fpeoutrasdespforn = decimalOuNulo(f->valor(14));
        v.fpeoutrasdespforntipovalor = ValorTexto(f->valor(15));
        x.valores = v;
        p.fornecedores << x;
    }
    const auto cb = AbrirConsulta(QStringLiteral("select cbcod from cb where cbprocod = :0 order by cbcod"), procod);
    for (cb->primeiro(); !cb->eof(); cb->proximo()) p.codigosBarras << ValorTexto(cb->valor(0));

    QList<ItemDesagregacao> desagregacao;
    const auto d = AbrirConsulta(QStringLiteral("select procorteitemprocod, procortepercdesag from procorte where procorteprincprocod = :0 "
                                                "order by procorteitemprocod"),
                                 procod);
    for (d->primeiro(); !d->eof(); d->proximo()) desagregacao << ItemDesagregacao{d->valor(0).toInt(), decimalDe(d->valor(1))};
    // The list is set even when no row was found, so "read and empty" stays distinct from "not
    // given". The conversion list follows the same rule.
    p.desagregacao = desagregacao;
    QList<ItemConversao> conversao;
    const auto cv = AbrirConsulta(QStringLiteral("select proconvertmpprocod, proconvertmult from proconvert where proconvertprocod = :0 "
                                                 "order by proconvertmpprocod"),
                                  procod);
    for (cv->primeiro(); !cv->eof(); cv->proximo()) conversao << ItemConversao{cv->valor(0).toInt(), cv->valor(1).toInt()};
    p.conversao = conversao;

    // Has to come before lerEstoque, which takes the product code from produto. The second copy
    // gives Cancelar the code to read again.
    produto = p;
    m_original = p;
    m_embalagensRemovidas.clear();
    // The first supplier is the main one when there is one, thanks to the order of the query; 0
    // stands for no supplier.
    fornecedorAtual = p.fornecedores.isEmpty() ? 0 : p.fornecedores.front().fpeforparcod;
    m_estado = Estado::Consulta;
    lerEstoque();
}

// Reads the quantities and the values of the last entry, kept apart from the editable product. It
// depends on produto.procod and the current company.
void TEdicaoProduto::lerEstoque()
{
    // Reset first, so a product without a stock row shows zeros instead of the figures of the one
    // before.
    estoqueLeitura = {};
    const auto e = AbrirConsulta(QStringLiteral(
        "select estqtde, estqtderes, estqtdebloq, estqtdepend, estqtdediverg, estqtdecompra, estcustoreal, estvlnfultentr, estvlipiultentr, "
        "estvlfreteultentr, estvloutrosultentr, estvloutrosdespfornultentr, estvldescultentr, estvlstultentr, estvlcredicmsultentr, "
        "estvlcredpiscofinsultentr, estaprovcredicms, empaprovcredpiscofins from est join emp on empparcod = estempparcod "
        "where estprocod = :0 and estempparcod = :1"),
        {produto.procod, EmpresaAtual});
    if (e->eof()) return;
    EstoqueLeitura &l = estoqueLeitura;
    // The order of these pointers has to match the first 16 columns of the select: index 6 is
    // estcustoreal and index 7, estvlnfultentr, goes to vlnf. A new amount needs a place in both
    // lists, a higher loop limit and new positions for the two flags read after it.
    Decimal *valores[] = {&l.estqtde, &l.estqtderes, &l.estqtdebloq, &l.estqtdepend, &l.estqtdediverg, &l.estqtdecompra, &l.estcustoreal,
                          &l.vlnf, &l.vlipi, &l.vlfrete, &l.vloutros, &l.vloutrosforn, &l.vldesc, &l.vlst, &l.credicms, &l.credpiscofins};
    for (int i = 0; i < 16; ++i) *valores[i] = decimalDe(e->valor(i));
    // The ICMS flag comes from the product's stock row, the PIS/COFINS flag from the company.
    // Anything but "S" counts as no credit.
    l.aproveitaICMS = ValorTexto(e->valor(16)) == QLatin1String("S");
    l.aproveitaPISCOFINS = ValorTexto(e->valor(17)) == QLatin1String("S");
}

// Starts an insertion from any state and drops the product in hand without asking. The breakdown
// and conversion lists begin empty rather than absent.
void TEdicaoProduto::Novo()
{
    Produto p;
    p.procod = 0;
    p.novo = true;
    p.protipo = QStringLiteral("PR");
    p.completo = DadosCompletosProduto();
    p.desagregacao = QList<ItemDesagregacao>();
    p.conversao = QList<ItemConversao>();
    p.estoque.estdispfv = p.estoque.estdispven = QStringLiteral("S");
    // the ICMS credit as the company's tax regime takes it
    p.estoque.estaprovcredicms = ValorTexto(SelecionarValor(
        QStringLiteral("select coalesce(regtribaprovcredicms, 'N') from regtrib join emp on regtribcod = empregtribcod where empparcod = :0"),
        EmpresaAtual));
    produto = p;
    m_original = p;
    m_embalagensRemovidas.clear();
    fornecedorAtual = 0;
    estoqueLeitura = {};
    // A new product has no earlier reference to compare with.
    m_referenciaInicial.clear();
    m_estado = Estado::Insercao;
}

// Works from a product being viewed and is ignored otherwise. The reference is remembered so that
// validarProduto can tell whether the user changed it.
void TEdicaoProduto::Alterar()
{
    if (m_estado != Estado::Consulta) return;
    m_referenciaInicial = produto.proref;
    m_estado = Estado::Edicao;
}

// An insertion has nothing stored to go back to, so it ends empty. An edit reads the product again
// from the database instead of restoring m_original, which also shows what others saved meanwhile.
// In the other states nothing happens.
void TEdicaoProduto::Cancelar()
{
    if (m_estado == Estado::Insercao) {
        produto = Produto();
        m_estado = Estado::Vazio;
        return;
    }
    if (m_estado == Estado::Edicao) Abrir(m_original.procod);
}

void TEdicaoProduto::Duplicar(int origem)
{
    // The source is read into an object of its own, so a code that is not found raises before Novo
    // replaces the product in hand.
    TEdicaoProduto fonte;
    fonte.Abrir(origem);
    if (fonte.estado() == Estado::Vazio) throw Excecao(QStringLiteral("Produto ") + QString::number(origem) + QStringLiteral(" não encontrado."));
    // Supplies the insertion state, the cleared reference and the empty stock reading. The product
    // it builds is replaced below by the copy, so the field values are those of the source unless
    // cleared here.
    Novo();
    Produto p = fonte.produto;
    // Code 0 and the new mark keep the copy from being taken for the source when it is checked and
    // saved.
    p.procod = 0;
    p.novo = true;
    p.embalagens.clear();     // the copy takes its own packagings
    p.prodesreduzida.clear(); // and its reduced description from its own description
    p.codigosBarras.clear();
    p.desagregacao = QList<ItemDesagregacao>();
    p.conversao = QList<ItemConversao>();
    // Otherwise both products would name the same photo file.
    if (p.completo) p.completo->proarqfoto.clear();
    // the copy's stock starts from nothing: no minimum and no reorder point
    p.estoque.estqtdemin = Decimal(0);
    p.estoque.estqtdepontoped = Decimal(0);
    // a supplier link keeps supplier, supplier's code, kind, multiplier and master quantity;
    // freight, IPI, ST, expenses and the supplier's description are the copy's own to set
    for (FornecedorProduto &f : p.fornecedores) {
        // Makes the whole group absent, which differs from a group of zeros.
        f.valores.reset();
        f.fpeprodes.clear();
    }
    produto = p;
    fornecedorAtual = p.fornecedores.isEmpty() ? 0 : p.fornecedores.front().fpeforparcod;
}

// ---------------------------------------------------------------- packagings

int TEdicaoProduto::IndiceEmbalagem(const QString &descricao) const
{
    // The description serves as the key of a packaging in the list. Outer spaces are ignored and
    // case counts: " CX 12 " finds "CX 12" but not "cx 12". The result is -1 when there is none.
    const QString d = descricao.trimmed();
    for (int i = 0; i < produto.embalagens.size(); ++i)
        if (produto.embalagens[i].uvedes.trimmed() == d) return i;
    return -1;
}

QString TEdicaoProduto::TipoSugeridoEmbalagem(const QString &descricao, const QString &anterior) const
{
    // A packaging being edited keeps the kind it has; "P" is the answer if the earlier description
    // is no longer listed.
    if (!anterior.trimmed().isEmpty()) {
        const int i = IndiceEmbalagem(anterior);
        return i >= 0 ? produto.embalagens[i].uvetipo : QStringLiteral("P");
    }
    // For a new packaging the first one is proposed as "P" and, once another holds that kind, the
    // next as "A". The row with the same description is left out, so it does not count against
    // itself.
    for (const EmbalagemProduto &e : produto.embalagens)
        if (e.uvedes.trimmed() != descricao.trimmed() && e.uvetipo == QLatin1String("P")) return QStringLiteral("A");
    return QStringLiteral("P");
}

// The earlier description identifies the row being edited. Rows with the old or the new
// description are left out of the comparisons; without that, renaming "CX" to "CX 12" with the
// same barcode would clash with the row's own old version.
void TEdicaoProduto::ValidarEmbalagem(const EmbalagemProduto &e, const QString &anterior, const VaziosEmbalagem &vazios) const
{
    const QString des = e.uvedes.trimmed();
    if (des.isEmpty()) throw ExcecaoCampoProduto(QStringLiteral("Informe a Embalagem."), QStringLiteral("uvedes"));
    if (e.uveun.trimmed().isEmpty()) throw ExcecaoCampoProduto(QStringLiteral("Informe a Unidade."), QStringLiteral("uveun"));
    if (e.uvemult <= Decimal(0)) throw ExcecaoCampoProduto(QStringLiteral("Informe um Multiplicador maior que zero."), QStringLiteral("uvemult"));
    if (e.uvedivunit <= Decimal(0))
        throw ExcecaoCampoProduto(QStringLiteral("Informe o divisor (P/conversão em unitário)."), QStringLiteral("uvedivunit"));
    const QString cb = e.uvecodbar.trimmed();
    // Two places are searched: the database for other products, then the list in hand for this
    // one. The product's own stored rows are skipped because the list may already differ from
    // them. An empty barcode may repeat.
    if (!cb.isEmpty() && !permiteCodBarrasDuplicado) {
        // the barcode is compared as typed, bound as a value
        const QVariantList r = SelecionarValor(QStringLiteral("select procod, prodes from pro join uve on procod = uveprocod "
                                                              "where uvecodbar = :0 and uveprocod <> :1 limit 1"),
                                               {cb, produto.procod})
                                   .toList();
        if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
            throw ExcecaoCampoProduto(QStringLiteral("Este Código de Barras esta sendo usado no produto: ") + ValorTexto(r.value(0)) +
                                          QStringLiteral(" ") + ValorTexto(r.value(1)),
                                      QStringLiteral("uvecodbar"));
        // Packagings typed since the last save are not in the database yet, so a repeat among them
        // can be found only here.
        for (const EmbalagemProduto &o : produto.embalagens)
            if (o.uvedes.trimmed() != des && o.uvedes.trimmed() != anterior.trimmed() && o.uvecodbar.trimmed() == cb)
                throw ExcecaoCampoProduto(QStringLiteral("Código de Barras já está sendo utilizado."), QStringLiteral("uvecodbar"));
    }
    // Weights and volume are plain decimals, where a blank field and a typed 0 look the same.
    // These marks carry the difference, so 0 is accepted and blank is refused.
    if (vazios.pesoLiquido) throw ExcecaoCampoProduto(QStringLiteral("Informe o Peso Líquido."), QStringLiteral("uvepesoliq"));
    if (vazios.pesoBruto) throw ExcecaoCampoProduto(QStringLiteral("Informe o Peso Bruto."), QStringLiteral("uvepesobruto"));
    if (vazios.volume) throw ExcecaoCampoProduto(QStringLiteral("Informe o Volume."), QStringLiteral("uvevolume"));
    struct Flag {
        const QString *valor;
        const char *nome;
        const char *coluna;
    };
    // The order of the table decides which flag is reported first. The comparison is exact: "s"
    // and an empty text are both refused. The pointers refer to strings of the packaging passed
    // in, which outlives the loop.
    const Flag flags[] = {{&e.uvepermitirvendafracionada, "Vende Quantidade Fracionada", "uvepermitirvendafracionada"},
                          {&e.uvedispetiq, "Etiqueta Disponível", "uvedispetiq"},
                          {&e.uvedispentr, "Disponível para Entrada", "uvedispentr"},
                          {&e.uvedispven, "Disponível para Venda", "uvedispven"},
                          {&e.uvedispfv, "Disponível para Força de Vendas", "uvedispfv"}};
    for (const Flag &f : flags)
        if (*f.valor != QLatin1String("S") && *f.valor != QLatin1String("N"))
            throw ExcecaoCampoProduto(QStringLiteral("Informe o valor para \"") + QString::fromUtf8(f.nome) +
                                          QStringLiteral("\", \"S\" para Sim ou \"N\" para Não"),
                                      QString::fromLatin1(f.coluna));
    // Refuses a second main packaging. That one exists at all is checked when the product is
    // saved, so packagings can be entered in any order.
    if (e.uvetipo == QLatin1String("P"))
        for (const EmbalagemProduto &o : produto.embalagens)
            if (o.uvedes.trimmed() != des && o.uvedes.trimmed() != anterior.trimmed() && o.uvetipo == QLatin1String("P"))
                throw ExcecaoCampoProduto(QStringLiteral("A embalagem: ") + o.uvedes + QStringLiteral(" já é a embalagem principal."),
                                          QStringLiteral("uvetipo"));
}

void TEdicaoProduto::GravarEmbalagem(const EmbalagemProduto &e, const QString &anterior, const VaziosEmbalagem &vazios)
{
    // Raises before the list is touched, so a refused packaging leaves it as it was.
    ValidarEmbalagem(e, anterior, vazios);
    int i = IndiceEmbalagem(e.uvedes);
    // The typed description is looked up first, then the earlier one. Renaming "CX 6" to "CX 12"
    // finds no "CX 12", falls back to the old row and overwrites it in place; with neither found
    // the packaging is appended.
    if (i < 0 && !anterior.trimmed().isEmpty()) i = IndiceEmbalagem(anterior);
    EmbalagemProduto nova = e;
    nova.uvedes = e.uvedes.trimmed();
    if (i >= 0) {
        nova.uvecod = produto.embalagens[i].uvecod;   // the row keeps its key
        produto.embalagens[i] = nova;
    } else {
        nova.uvecod = 0;   // the key comes from uve_uvecod_seq when the product is saved
        produto.embalagens << nova;
    }
}

void TEdicaoProduto::ExcluirEmbalagem(const QString &descricao)
{
    const int i = IndiceEmbalagem(descricao);
    if (i < 0) return;
    const int uvecod = produto.embalagens[i].uvecod;
    // A packaging with a key is already stored, so the service has to agree first, and its
    // exception leaves the list intact. One typed in this session has key 0 and is simply dropped.
    if (uvecod > 0) ServicoProduto::VerificarExclusaoEmbalagem(produto.procod, uvecod);
    produto.embalagens.removeAt(i);
}

// ---------------------------------------------------------------- suppliers

int TEdicaoProduto::IndiceFornecedor(int fornecedor) const
{
    for (int i = 0; i < produto.fornecedores.size(); ++i)
        if (produto.fornecedores[i].fpeforparcod == fornecedor) return i;
    return -1;
}

// Proposes "A" when a supplier other than the one typed and the one being edited is already the
// main one, else "P". Editing the sole main supplier therefore proposes "P" again.
QString TEdicaoProduto::TipoSugeridoFornecedor(int fornecedor, int anterior) const
{
    for (const FornecedorProduto &f : produto.fornecedores)
        if (f.fpeforparcod != fornecedor && f.fpeforparcod != anterior && f.fpetipo == QLatin1String("P")) return QStringLiteral("A");
    return QStringLiteral("P");
}

// The fields are checked first and the database is asked last, so an incomplete row costs no
// query. The earlier code marks the row being replaced, as the earlier description does for
// packagings.
void TEdicaoProduto::ValidarFornecedor(const FornecedorProduto &f, int anterior) const
{
    if (f.fpeforparcod <= 0) throw ExcecaoCampoProduto(QStringLiteral("Preencha o Código do Fornecedor"), QStringLiteral("fpeforparcod"));
    if (f.fpecodproforn.trimmed().isEmpty())
        throw ExcecaoCampoProduto(QStringLiteral("Preencha o Código do produto nesse Fornecedor."), QStringLiteral("fpecodproforn"));
    if (f.fpeqtmaster <= 0)
        throw ExcecaoCampoProduto(QStringLiteral("Preencha a Qt. Master do produto nesse Fornecedor."), QStringLiteral("fpeqtmaster"));
    if (f.fpemult <= Decimal(0))
        throw ExcecaoCampoProduto(QStringLiteral("Preencha o Multiplicador de Entrada para esse Fornecedor."), QStringLiteral("fpemult"));
    if (!ExisteRegistro(QStringLiteral("select 1 from forn where forparcod = :0"), f.fpeforparcod))
        throw ExcecaoCampoProduto(QStringLiteral("Código \"Fornecedor\" inexistente!"), QStringLiteral("fpeforparcod"));
    // Refuses a second main supplier and names the present one in the message. A product with none
    // yet passes here and is refused when it is saved.
    if (f.fpetipo == QLatin1String("P"))
        for (const FornecedorProduto &o : produto.fornecedores)
            if (o.fpeforparcod != f.fpeforparcod && o.fpeforparcod != anterior && o.fpetipo == QLatin1String("P"))
                throw ExcecaoCampoProduto(QStringLiteral("O fornecedor: ") + QString::number(o.fpeforparcod) + QStringLiteral(" - ") +
                                              ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), o.fpeforparcod)) +
                                              QStringLiteral(" já é o fornecedor principal."),
                                          QStringLiteral("fpetipo"));
}

void TEdicaoProduto::GravarFornecedor(const FornecedorProduto &f, int anterior)
{
    ValidarFornecedor(f, anterior);
    int i = IndiceFornecedor(f.fpeforparcod);
    // Changing the supplier from 12 to 30 finds no 30 and overwrites the row of 12, so the old
    // link does not stay beside the new one. An earlier code of 0 means a new row.
    if (i < 0 && anterior > 0) i = IndiceFornecedor(anterior);
    // The row is replaced whole, including its optional amounts, so the caller has to pass those
    // it wants kept.
    if (i >= 0) produto.fornecedores[i] = f;
    else produto.fornecedores << f;
    // The reference check in validarProduto looks among the products of this supplier.
    fornecedorAtual = f.fpeforparcod;
}

void TEdicaoProduto::ExcluirFornecedor(int fornecedor)
{
    const int i = IndiceFornecedor(fornecedor);
    // A supplier that is not listed is ignored.
    if (i >= 0) produto.fornecedores.removeAt(i);
}

// ---------------------------------------------------------------- breakdown and conversion

void TEdicaoProduto::GravarDesagregacao(int item, const Decimal &percentual)
{
    if (item <= 0 || !ExisteRegistro(QStringLiteral("select 1 from pro where procod = :0"), item))
        throw ExcecaoCampoProduto(QStringLiteral("Código \"Item\" inexistente!"), QStringLiteral("procorteitemprocod"));
    // The list may be absent and is created with the first item, since the loop below reads
    // through it.
    if (!produto.desagregacao) produto.desagregacao = QList<ItemDesagregacao>();
    // An item appears once: entering it again with 30 after 20 changes its percentage to 30.
    for (ItemDesagregacao &d : *produto.desagregacao)
        if (d.procorteitemprocod == item) {
            d.procortepercdesag = percentual;
            return;
        }
    produto.desagregacao->append({item, percentual});
}

void TEdicaoProduto::ExcluirDesagregacao(int item)
{
    if (produto.desagregacao)
        produto.desagregacao->removeIf([item](const ItemDesagregacao &d) { return d.procorteitemprocod == item; });
}

void TEdicaoProduto::GravarConversao(int item, int multiplicador)
{
    // The product cannot be converted from itself, and that case gets the same message as a code
    // that does not exist. The cheap tests come first, so the query runs for a plausible code
    // only.
    if (item <= 0 || item == produto.procod || !ExisteRegistro(QStringLiteral("select 1 from pro where procod = :0"), item))
        throw ExcecaoCampoProduto(QStringLiteral("Código \"Item\" inexistente!"), QStringLiteral("proconvertmpprocod"));
    if (multiplicador <= 0)
        throw ExcecaoCampoProduto(QStringLiteral("O multiplicador do Item deve ser maior que Zero."), QStringLiteral("proconvertmult"));
    // As with the breakdown, the list is created on first use and an item already there has its
    // multiplier replaced.
    if (!produto.conversao) produto.conversao = QList<ItemConversao>();
    for (ItemConversao &c : *produto.conversao)
        if (c.proconvertmpprocod == item) {
            c.proconvertmult = multiplicador;
            return;
        }
    produto.conversao->append({item, multiplicador});
}

void TEdicaoProduto::ExcluirConversao(int item)
{
    if (produto.conversao) produto.conversao->removeIf([item](const ItemConversao &c) { return c.proconvertmpprocod == item; });
}

// ---------------------------------------------------------------- save and delete

bool TEdicaoProduto::TemEstoque() const
{
    // A product without a code yet is answered without a query. Quantities of zero or below do not
    // count as stock, nor does stock held by another company.
    return produto.procod > 0 &&
           ExisteRegistro(QStringLiteral("select estprocod from est where estqtde > 0 and estempparcod =:0 and estprocod = :1"),
                          {EmpresaAtual, produto.procod});
}

// Checks the product in hand as a whole before the transaction is opened. The first failure
// raises, so the order of the blocks decides which message the user sees when several things are
// wrong.
void TEdicaoProduto::validarProduto() const
{
    const Produto &p = produto;
    // While the current company has stock, the product must stay on sale and in line. Availability
    // has to be exactly "S", so an empty flag is refused too; without stock both flags are free.
    if (TemEstoque()) {
        const QString fim = QStringLiteral(".\r\nRealizando essa ação o produto não ficará disponível pra área de venda e relatórios. "
                                           "Realize o inventário do produto.");
        if (p.estoque.estdispven != QLatin1String("S"))
            throw ExcecaoCampoProduto(QStringLiteral("Atenção:  Produto tem estoque e foi marcado como NÃO DISPONIVEL PARA VENDA") + fim,
                                      QStringLiteral("estdispven"));
        if (p.estoque.estforalinha == QLatin1String("S"))
            throw ExcecaoCampoProduto(QStringLiteral("Atenção:  Produto tem estoque e foi marcado como FORA DE LINHA") + fim,
                                      QStringLiteral("estforalinha"));
    }
    // the descriptions in use by another product (the save checks them again under their locks)
    const QString des = p.prodes.trimmed();
    // Both sides are compared without outer spaces, so " ARROZ " clashes with "ARROZ". An empty
    // description skips the query here and is refused further down as a required field.
    if (!des.isEmpty()) {
        const int outro = ValorInteiro(SelecionarValor(
            QStringLiteral("select procod from pro where trim(prodes) = :0 and procod <> :1 limit 1"), {des, p.procod}));
        if (outro > 0)
            throw ExcecaoCampoProduto(QStringLiteral("A Descrição: '") + des + QStringLiteral("' já está sendo utilizada no produto: ") +
                                          QString::number(outro),
                                      QStringLiteral("prodes"));
    }
    const QString red = p.prodesreduzida.trimmed();
    if (!red.isEmpty()) {
        // The service gives the code of another product with this reduced description; a result of
        // 0 or less means that it is free.
        const int outro = ServicoProduto::ProdutoComDescricaoReduzida(red, p.procod);
        if (outro > 0)
            throw ExcecaoCampoProduto(QStringLiteral("A Descrição Reduzida: '") + red +
                                          QStringLiteral("' já está sendo utilizada no produto: ") + QString::number(outro),
                                      QStringLiteral("prodesreduzida"));
    }
    if (p.embalagens.isEmpty()) throw ExcecaoCampoProduto(QStringLiteral("Informe a(s) embalagem(s) de Saída deste produto."), QStringLiteral("uvedes"));
    // Asks for at least one main packaging, while ValidarEmbalagem refuses a second as rows are
    // entered. The suppliers below follow the same split.
    bool principal = false;
    for (const auto &e : p.embalagens) principal = principal || e.uvetipo == QLatin1String("P");
    if (!principal) throw ExcecaoCampoProduto(QStringLiteral("É necessário pelo menos uma embalagem principal."), QStringLiteral("uvedes"));
    if (p.fornecedores.isEmpty())
        throw ExcecaoCampoProduto(QStringLiteral("Informe pelo menos um fornecedor para este produto."), QStringLiteral("fpeforparcod"));
    bool fPrincipal = false;
    for (const auto &f : p.fornecedores) fPrincipal = fPrincipal || f.fpetipo == QLatin1String("P");
    if (!fPrincipal)
        throw ExcecaoCampoProduto(QStringLiteral("Informe pelo menos um fornecedor principal para este produto."), QStringLiteral("fpeforparcod"));
    // The service raises a plain message. It is raised again with the column attached, so it
    // reaches the caller in the same form as the other checks.
    try {
        ServicoProduto::VerificarReferencia(p);
    } catch (const Excecao &e) {
        throw ExcecaoCampoProduto(e.mensagem(), QStringLiteral("proref"));
    }
    // the reference with the supplier of the grid's current row, when new or changed
    const QString ref = p.proref.trimmed();
    // An unchanged reference is not looked up, so a product whose reference already repeats can
    // still be edited. Changing "A10" to "A11" searches the products of the current supplier for
    // "A11"; with no current supplier the search is skipped.
    if (!ref.isEmpty() && (m_estado == Estado::Insercao || ref != m_referenciaInicial.trimmed()) && fornecedorAtual > 0 &&
        ExisteRegistro(QStringLiteral("Select proref from pro join fpe on fpeforparcod = :0 and fpeprocod = procod and proref = :1 "
                                      "where procod <> :2 limit 1"),
                       {fornecedorAtual, ref, p.procod}))
        throw ExcecaoCampoProduto(QStringLiteral("Referência já cadastrada."), QStringLiteral("proref"));
    if (p.estoque.estappcod <= 0) throw ExcecaoCampoProduto(QStringLiteral("Informe a aplicação do produto."), QStringLiteral("estappcod"));
    // Equal values pass: a minimum of 10 with a reorder point of 10 is accepted, with 8 it is
    // refused.
    if (p.estoque.estqtdemin > p.estoque.estqtdepontoped)
        throw ExcecaoCampoProduto(QStringLiteral("Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"),
                                  QStringLiteral("estqtdepontoped"));
    // Required fields come after the checks above, so a duplicate or a missing packaging is
    // reported before an empty field. A code of 0 counts as not filled in.
    if (des.isEmpty()) throw ExcecaoCampoProduto(obrigatorio(QStringLiteral("prodes")), QStringLiteral("prodes"));
    if (p.prodeppcod <= 0) throw ExcecaoCampoProduto(obrigatorio(QStringLiteral("Departamento")), QStringLiteral("prodeppcod"));
    if (p.promarcascod <= 0) throw ExcecaoCampoProduto(obrigatorio(QStringLiteral("Marca")), QStringLiteral("promarcascod"));
    if (p.proncm.trimmed().isEmpty()) throw ExcecaoCampoProduto(obrigatorio(QStringLiteral("NCM")), QStringLiteral("proncm"));
    if (p.estoque.estcecod <= 0) throw ExcecaoCampoProduto(obrigatorio(QStringLiteral("Categoria de Comissão")), QStringLiteral("estcecod"));
    if (p.estoque.estcstpiscofinscod.trimmed().isEmpty())
        throw ExcecaoCampoProduto(obrigatorio(QStringLiteral("CST Pis/Cofins")), QStringLiteral("estcstpiscofinscod"));
    // Wrapped like the reference check, so that a refused code is reported on its own column.
    try {
        ServicoProduto::VerificarCodigoNovo(p);
    } catch (const Excecao &e) {
        throw ExcecaoCampoProduto(e.mensagem(), QStringLiteral("procod"));
    }
}

// Does nothing unless a product is being inserted or edited. The callback, when given, receives
// the product after it was saved and can write data that belongs with it.
void TEdicaoProduto::Gravar(const std::function<void(Produto &)> &antesConfirmar)
{
    if (!editando()) return;
    validarProduto();
    Produto p = produto;   // the product as typed stays in hand until the commit
    // Saving and callback share one transaction, so a callback that raises also prevents the
    // product from being committed. Both work on the local copy, which leaves the typed values in
    // produto for another attempt.
    TControleTransacao::Executar(this, [&] {
        ServicoProduto::Salvar(p, carregado());
        if (antesConfirmar) antesConfirmar(p);
    });
    // The code is taken from the saved copy, because a new product may have 0 in produto. Reading
    // it again shows the values as stored, gives new packagings their keys and returns the state
    // to Consulta.
    Abrir(p.procod);
}

void TEdicaoProduto::Excluir()
{
    // A product being edited or inserted has to be saved or cancelled first.
    if (m_estado != Estado::Consulta) return;
    // The memory is cleared after the service returns, so a refused deletion leaves the product on
    // view.
    ServicoProduto::Excluir(produto.procod);
    produto = Produto();
    m_estado = Estado::Vazio;
}

// Feeds the values of the last entry, as lerEstoque read them, into a cost policy and returns the
// real cost it works out. The tax credits are passed together with the flags that say whether they
// are taken, so that choice is left to the policy instead of zeroing the credits here. For a
// product without a stock row all the amounts passed are zero.
Decimal CustoRealUltimaEntrada(const EstoqueLeitura &e)
{
    auto politica = CriarPoliticaCusto(0, 0);
    politica->definirValorItem(e.vlnf);
    politica->definirIPI(e.vlipi);
    politica->definirFrete(e.vlfrete);
    politica->definirOutrasDespesas(e.vloutros);
    politica->definirOutrasDespesasFornecedor(e.vloutrosforn);
    politica->definirDesconto(e.vldesc);
    politica->definirST(e.vlst);
    politica->definirCreditoICMS(e.credicms);
    politica->definirCreditoPISCOFINS(e.credpiscofins);
    politica->definirAproveitaCreditoICMS(e.aproveitaICMS);
    politica->definirAproveitaCreditoPISCOFINS(e.aproveitaPISCOFINS);
    return politica->custoReal();
}
