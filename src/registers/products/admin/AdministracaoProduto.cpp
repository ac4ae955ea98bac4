/*
 * Turns the filters of the product administration window into two PostgreSQL select statements and
 * writes one set of changes to many products at once. Both selects take their joins, conditions,
 * order and limit from the same body, so they choose products by the same rules and differ in
 * their columns and in the joins to the last entry invoice. Applying removes repeated codes,
 * validates the typed values before the transaction opens, locks the products, and then updates
 * suppliers, products and stock rows. Statement text and its list of values grow together, because
 * a placeholder's number is the value's position in that list.
 */
#include "registers/products/admin/AdministracaoProduto.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/text/TextoParaValor.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// A value typed as the user reads it: "." groups thousands, "," separates the decimals.
std::optional<Decimal> valorAdmProduto(const QString &texto, const QString &nome)
{
    // Blank text gives no value, which callers treat as a field left alone. Otherwise "1.234,56"
    // loses its dot, its comma becomes a dot, and Decimal reads "1234.56". The dot is always a
    // thousands mark, so "1.5" reads as 15.
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    // The pattern is matched against the text as typed, before dots are removed: digits and dots,
    // then at most one comma followed by digits. A minus sign, a letter or a second comma is
    // therefore refused even if the rewritten number could be read.
    static const QRegularExpression formato(QStringLiteral("^[0-9.]*,?[0-9]*$"));
    QString numero = t;
    numero.remove(u'.').replace(u',', u'.');
    Decimal d;
    if (!formato.match(t).hasMatch() || !Decimal::tentarLer(numero, d))
        throw Excecao(QStringLiteral("%1 \"%2\" não é um valor válido").arg(nome, t));
    return d;
}

// Builds a PostgreSQL array literal, so one parameter carries the whole list whatever its length:
// codes 10 and 25 become "{10,25}", which the statements cast to integer[]. An empty list gives
// "{}", which matches no row.
QString arrayInteirosAdmProduto(const QList<int> &codigos)
{
    QStringList partes;
    for (int c : codigos) partes << QString::number(c);
    return u'{' + partes.join(u',') + u'}';
}

// Text with ":N" placeholders and the values bound in order.
class TMontagemAdmProduto {
public:
    // Text and values of the statement being built. They must change together: text with a ":N"
    // typed by hand would not match the position of its value.
    TFiltroSQL r;
    // Appends the value first and names it by its index, so the first call answers ":0" and the
    // third ":2". The caller must place the answered text in the statement, or the value stays in
    // the list with nothing referring to it.
    QString valor(const QVariant &v)
    {
        r.valores << v;
        return QStringLiteral(":") + QString::number(r.valores.size() - 1);
    }
    void linha(const QString &t) { r.sql += t; }
    void igual(const QString &coluna, const QVariant &v) { linha(QStringLiteral("and ") + coluna + QStringLiteral(" = ") + valor(v) + u' '); }
    // Adds a condition only when CodigoDigitado answers a value. A 0 is still compared here,
    // unlike in the changes, where 0 means that nothing is written.
    void codigo(const QString &coluna, const QString &texto, const QString &nome)
    {
        if (const auto c = CodigoDigitado(texto, nome)) igual(coluna, *c);
    }
    void texto(const QString &coluna, const QString &t)
    {
        if (!t.trimmed().isEmpty()) igual(coluna, t.trimmed());
    }
    // "Indiferente" adds no condition. A column holding null equals neither 'S' nor 'N', so such a
    // row leaves the list under both of the other choices.
    void sn(const QString &coluna, TEscolhaAdmProduto e)
    {
        if (e == TEscolhaAdmProduto::Sim) linha(QStringLiteral("and ") + coluna + QStringLiteral(" = 'S' "));
        else if (e == TEscolhaAdmProduto::Nao) linha(QStringLiteral("and ") + coluna + QStringLiteral(" = 'N' "));
    }
    // Filled or not is decided by null. Clearing a CEST in AplicarAlteracoesAdmProduto writes null
    // too, so a cleared product is found by the "Não" choice.
    void existe(const QString &coluna, TEscolhaAdmProduto e)
    {
        if (e == TEscolhaAdmProduto::Sim) linha(QStringLiteral("and ") + coluna + QStringLiteral(" is not null "));
        else if (e == TEscolhaAdmProduto::Nao) linha(QStringLiteral("and ") + coluna + QStringLiteral(" is null "));
    }
};

// "set" pieces of one table's update.
class TAtribuicoes {
public:
    // Keeps a reference to the caller's list, which must outlive this object. The caller goes on
    // appending to the same list for the where clause, after the last definir.
    explicit TAtribuicoes(QVariantList &valores) : m_valores(valores) {}
    // The number is taken before the value is appended, so it equals the value's index. The column
    // name goes into the text as it is, which is why it comes from literals in the code and never
    // from typed text.
    void definir(const char *coluna, const QVariant &v)
    {
        m_partes << QString::fromLatin1(coluna) + QStringLiteral(" = :") + QString::number(m_valores.size());
        m_valores << v;
    }
    bool vazio() const { return m_partes.isEmpty(); }
    QString texto() const { return m_partes.join(QStringLiteral(", ")); }

private:
    QVariantList &m_valores;
    QStringList m_partes;
};

// "Indiferente" would come out as "N", so callers must test for it before asking for the letter;
// otherwise an untouched choice would switch the flag off.
QString snAdmProduto(TEscolhaAdmProduto e) { return e == TEscolhaAdmProduto::Sim ? QStringLiteral("S") : QStringLiteral("N"); }

} // namespace

namespace {

// The joins, conditions, order and limit both lists share; the entry list adds the invoice of
// the product's last entry and that invoice's item of the product.
void corpoAdmProduto(TMontagemAdmProduto &m, const TFiltroAdmProduto &f, const QString &emp, bool entrada)
{
    // The inner joins also decide what is listed: a product needs a stock row in the company, a
    // packaging of type 'P', a supplier of type 'P', and a matching application, brand, department
    // and PIS/COFINS code. The left joins only add data. Since the supplier row joined is the 'P'
    // one, the supplier filter looks at the principal supplier and not at alternatives.
    m.linha(QStringLiteral("from pro "
                           "join est on estprocod = procod and estempparcod = "));
    m.linha(emp);
    // Both tax rules are looked up with the company's state as origin and as destination, under
    // its regime. The group comes from coalesce: a product rule with group 7 beats an NCM rule
    // with group 3, and without a product rule the 3 is used.
    m.linha(QStringLiteral(
        " join app on appcod = estappcod "
        "join marcas on marcascod = promarcascod "
        "join uve on uveprocod = procod and uvetipo = 'P' "
        "join fpe on fpeprocod = procod and fpeempparcod = estempparcod and fpetipo = 'P' "
        "join par forn on forn.parcod = fpeforparcod "
        "left join mun fornmun on fornmun.muncod = forn.parmuncod "
        "join emp on empparcod = estempparcod "
        "left join par emppar on emppar.parcod = empparcod "
        "left join mun empmun on empmun.muncod = emppar.parmuncod "
        "join cstpiscofins on cstpiscofins_cod = estcstpiscofinscod and cstpiscofins_regtribcod = empregtribcod "
        "join depp on deppcod = prodeppcod "
        "left join secp on secpcod = prosecpcod "
        "left join cat on catcod = procatcod "
        "left join scat on scatcod = proscatcod "
        "left join fam on famcod = profamcod "
        "left join tribpro on tribproprocod = procod and tribproregtribcod = empregtribcod "
        " and tribprouforig = upper(empmun.munufsigla) and tribproufdest = upper(empmun.munufsigla) "
        "left join trib on tribncm = pro.proncm and tribregtribcod = empregtribcod "
        " and tribuforig = upper(empmun.munufsigla) and tribufdest = upper(empmun.munufsigla) "
        "left join gt on gt.gtcod = coalesce(tribprogtcod, tribgtcod) "));
    // The first lateral picks the invoice with the highest nfcod among those matching the last
    // entry's number, series, supplier and company; the second picks the product's item with the
    // lowest nficod in it. The limit 1 in each keeps a product from being repeated, and joining
    // without "left" drops products for which either finds nothing.
    if (entrada)
        m.linha(QStringLiteral(
            "join lateral (select n.nfcod from nf n where n.nfnum = estnfultentr and n.nfserie = estserieultentr "
            " and n.nfparcod = estforparcodultentr and n.nfempparcod = estempparcod order by n.nfcod desc limit 1) ult on true "
            "join lateral (select i.* from nfi i where i.nfinfcod = ult.nfcod and i.nfiprocod = procod order by i.nficod limit 1) it on true "));
    // A condition that is always true, so each filter below can start with "and" without knowing
    // whether it is the first.
    m.linha(QStringLiteral("where 1=1 "));
    m.codigo(QStringLiteral("fpeforparcod"), f.fornecedor, QStringLiteral("Fornecedor"));
    m.existe(QStringLiteral("pro.proncm"), f.possuiNCM);
    m.texto(QStringLiteral("pro.proncm"), f.ncm);
    m.existe(QStringLiteral("pro.procest"), f.possuiCEST);
    m.texto(QStringLiteral("pro.procest"), f.cest);
    m.codigo(QStringLiteral("prodeppcod"), f.departamento, QStringLiteral("Departamento"));
    m.codigo(QStringLiteral("prosecpcod"), f.secao, QStringLiteral("Seção"));
    m.codigo(QStringLiteral("procatcod"), f.categoria, QStringLiteral("Categoria"));
    m.codigo(QStringLiteral("proscatcod"), f.subcategoria, QStringLiteral("SubCategoria"));
    m.codigo(QStringLiteral("estcecod"), f.catComissao, QStringLiteral("Cat. Comissão"));
    m.codigo(QStringLiteral("estappcod"), f.aplicacao, QStringLiteral("Aplicação"));
    // the group in force: the product's own rule wins over its NCM's
    if (const auto g = CodigoDigitado(f.grupoTrib, QStringLiteral("Grupo Trib.")))
        m.linha(QStringLiteral("and coalesce(tribprogtcod, tribgtcod) = ") + m.valor(*g) + u' ');
    m.texto(QStringLiteral("estcstpiscofinscod"), f.cstPisCofins);
    m.codigo(QStringLiteral("profamcod"), f.familia, QStringLiteral("Família"));
    m.codigo(QStringLiteral("promarcascod"), f.marca, QStringLiteral("Marca"));
    m.texto(QStringLiteral("estendresumido"), f.endResumido);
    m.codigo(QStringLiteral("estendrua"), f.endRua, QStringLiteral("Rua"));
    m.codigo(QStringLiteral("estenddeposito"), f.endDeposito, QStringLiteral("Depósito"));
    m.codigo(QStringLiteral("estendnivel"), f.endNivel, QStringLiteral("Nível"));
    m.codigo(QStringLiteral("estendpredio"), f.endPredio, QStringLiteral("Prédio"));
    m.codigo(QStringLiteral("estendapto"), f.endApto, QStringLiteral("Apto"));
    m.sn(QStringLiteral("estdispven"), f.dispVenda);
    m.sn(QStringLiteral("estdispfv"), f.dispFV);
    m.sn(QStringLiteral("estdispb2b"), f.b2b);
    // The typed text is matched as a prefix: "ARROZ" is bound as "ARROZ%". A "%" typed by the user
    // keeps its meaning in like, so "%ARROZ" finds the word anywhere in the column.
    if (!f.trecho.trimmed().isEmpty()) {
        // Indexed by TCampoBuscaAdmProduto, so the order here must follow the enum: index 2 is NCM
        // and reads pro.proncm. Column names cannot be parameters, hence a fixed table in place of
        // any text from the window.
        static const char *const campos[] = {"prodes", "uvedes", "pro.proncm", "estnatreceita", "proref"};
        m.linha(QStringLiteral("and ") + QString::fromLatin1(campos[int(f.campoBusca)]) + QStringLiteral(" like ") +
                m.valor(f.trecho.trimmed() + u'%') + u' ');
    }
    if (f.foraLinha == TForaLinhaAdmProduto::Ativos) m.linha(QStringLiteral("and estforalinha = 'N' "));
    else if (f.foraLinha == TForaLinhaAdmProduto::ForaDeLinha) m.linha(QStringLiteral("and estforalinha = 'S' "));
    if (f.statusVenda == TStatusVendaAdmProduto::NuncaVendido) m.linha(QStringLiteral("and estdtultentr is null "));
    else if (f.statusVenda == TStatusVendaAdmProduto::UltimosDias) {
        if (const auto d = CodigoDigitado(f.dias, QStringLiteral("Dias")))
            m.linha(QStringLiteral("and CURRENT_DATE - estdtultentr >= ") + m.valor(*d) + u' ');
    }
    // Indexed by TOrdemAdmProduto, in the enum's order. The product code added after the chosen
    // column settles ties, so products with equal descriptions keep a stable order and the limit
    // cuts at a definite place.
    static const char *const ordens[] = {"prodes", "procod", "proref", "pro.proncm"};
    m.linha(QStringLiteral("order by ") + QString::fromLatin1(ordens[int(f.ordem)]) + QStringLiteral(", procod "));
    bool ok = false;
    // Blank text, zero, a negative or anything toInt cannot read leaves the list without a limit;
    // unlike the code fields, this one does not raise.
    const int limite = f.limite.trimmed().toInt(&ok);
    if (ok && limite > 0) m.linha(QStringLiteral("limit ") + m.valor(limite));
}

// Display form of the NCM: "12345678" becomes "1234.56.78". A null NCM stays null, since "||" with
// null gives null. The filters compare the stored column, so they expect the code without these
// dots.
const char *const kNcmFormatado = "substr(pro.proncm, 1, 4) || '.' || substr(pro.proncm, 5, 2) || '.' || substr(pro.proncm, 7, 2)";
// Display form of the CEST, grouped two, three and two: "1234567" becomes "12.345.67".
const char *const kCestFormatado = "substr(pro.procest, 1, 2) || '.' || substr(pro.procest, 3, 3) || '.' || substr(pro.procest, 6, 2)";

} // namespace

TFiltroSQL SQLSelecaoAdmProduto(const TFiltroAdmProduto &f, int empresa)
{
    TMontagemAdmProduto m;
    // Bound before any other value, so the company is :0 and the filters number from :1 on. The
    // placeholder is used later, in the body's join to est.
    const QString emp = m.valor(empresa);
    // The aliases have no quotes, so PostgreSQL answers them in lower case: FigTributaria arrives
    // as "figtributaria", the name the grid's column uses. A null estaprovcredicms shows as 'S',
    // and a blank estgenero falls back to the first two digits of the NCM.
    m.linha(QStringLiteral(
        "select cast(' ' as char(1)) as chk, procod, proref, prodes, uvedes, uveun, uvecodbar, uvedivunit, uvepesobruto, uvepesoliq, "
        "case when estdispven = 'S' then 'Ativo' else 'Inativo' end as Situacao, "
        "case when estaprovcredicms = 'N' then 'N' else 'S' end as Cred_ICMS, "
        "coalesce(nullif(estgenero, ''), substr(pro.proncm, 1, 2)) as Genero, ") +
            QString::fromLatin1(kNcmFormatado) + QStringLiteral(" as proncm, ") + QString::fromLatin1(kCestFormatado) +
            QStringLiteral(" as procest, "
                           "upper(empmun.munufsigla) as uf, gt.gtcod, gt.gtdes as FigTributaria, gt.gtcstcod as CSTicms, "
                           "gt.gtaliqicms as AliqICMS, gt.gtpercredbc as ReducaoICMS, gt.gtstiva as MVA, gt.gtfcpaliqicms, gt.gtfcpaliqicmsst, "
                           "estcstpiscofinscod, cstpiscofins_aliq_pis as pis, cstpiscofins_aliq_cofins as cofins, estnatreceita as NatReceita, "
                           "estcstipicod, coalesce(estaliqipi, 0.0) as estaliqipi, "
                           "marcascod, marcasdes, deppcod, deppdes, secpcod, secpdes, catcod, catdes, scatcod, scatdes, famdes, "
                           "forn.parcod, coalesce(nullif(forn.parfan, ''), forn.pardes) as parfan, fornmun.munufsigla as fornuf, "
                           "fpeoutrasdespforntipovalor, fpeoutrasdespforn, "
                           "estendresumido, estenddeposito, estendrua, estendpredio, estendnivel, estendapto "));
    corpoAdmProduto(m, f, emp, false);
    return m.r;
}

// Builds the same body with entrada set, which supplies the "it" row that the tax columns read.
// The aliases are quoted here so that their capitals survive as export headings; proncm, procest
// and others without quotes come in lower case.
TFiltroSQL SQLEntradaAdmProduto(const TFiltroAdmProduto &f, int empresa)
{
    TMontagemAdmProduto m;
    const QString emp = m.valor(empresa);
    m.linha(QStringLiteral(
        "select procod as \"CodPro\", proref as \"ProRef\", fpecodproforn as \"FpeForn\", prodes as \"ProDescricao\", "
        "uvedes as \"Embalagem\", uveun as \"UnD\", uvecodbar as \"CodBarras\", uvedivunit as \"Divisor\", "
        "uvepesobruto as \"PesoBruto\", uvepesoliq as \"PesoLiq\", "
        "case when estdispven = 'S' then 'Ativo' else 'Inativo' end as \"Situacao\", "
        "case when estaprovcredicms = 'N' then 'N' else 'S' end as \"Cred_ICMS\", "
        "coalesce(nullif(estgenero, ''), substr(pro.proncm, 1, 2)) as \"Genero\", ") +
            QString::fromLatin1(kNcmFormatado) + QStringLiteral(" as proncm, ") + QString::fromLatin1(kCestFormatado) +
            QStringLiteral(" as procest, "
                           "it.nficstcod as \"CSTicms\", estperccredicmsultentr, estvlcredicmsultentr, it.nfifcpaliqicms as \"FCP_ICMS\", "
                           "it.nfipercredbcicms as \"ReducaoICMS\", it.nfialiqiva as \"MVA\", it.nfialiqicmsst as \"AliqICMSST\", "
                           "it.nfifcpaliqicmsst as \"FCP_ICMSST\", it.nfipercredbcicmsst as \"ReducaoICMSST\", it.nficstpiscofinscod, "
                           "it.nfialiqpis as pis, it.nfialiqcofins as cofins, estnatreceita as \"NatReceita\", it.nficstipicod, "
                           "it.nfialiqipi as \"AliqIPI\", marcascod as \"MarcaCod\", marcasdes as \"MarcaDescricao\", forn.parcod as \"FornCod\", "
                           "coalesce(nullif(forn.parfan, ''), forn.pardes) as \"FornFantasia\", fornmun.munufsigla as \"FornUF\" "));
    corpoAdmProduto(m, f, emp, true);
    return m.r;
}

// Reads and checks without writing, so the window can call it before asking for confirmation. An
// empty optional in the answer means "leave this column alone". The CST codes, the short address
// and the S/N choices are not in the answer: AplicarAlteracoesAdmProduto takes them from the
// changes themselves.
TValoresAdmProduto ValidarAlteracoesAdmProduto(const TAlteracoesAdmProduto &a, int empresa)
{
    TValoresAdmProduto v;
    // Blank, zero and negative codes answer no value without a query. A positive code must be
    // found by the given select, which takes it as :0; otherwise the exception names the field and
    // the remaining ones are not checked.
    auto existente = [](const QString &texto, const QString &nome, const QString &sql) -> std::optional<int> {
        const auto c = CodigoDigitado(texto, nome);
        if (!c || *c <= 0) return std::nullopt;   // 0 writes nothing
        if (!ExisteRegistro(sql, *c)) throw Excecao(QStringLiteral("Código \"%1\" inexistente!").arg(nome));
        return c;
    };
    v.departamento = existente(a.departamento, QStringLiteral("Departamento"), QStringLiteral("select deppcod from depp where deppcod = :0"));
    v.secao = existente(a.secao, QStringLiteral("Seção"), QStringLiteral("select secpcod from secp where secpcod = :0"));
    v.categoria = existente(a.categoria, QStringLiteral("Categoria"), QStringLiteral("select catcod from cat where catcod = :0"));
    v.subcategoria = existente(a.subcategoria, QStringLiteral("SubCategoria"), QStringLiteral("select scatcod from scat where scatcod = :0"));
    v.familia = existente(a.familia, QStringLiteral("Família"), QStringLiteral("select famcod from fam where famcod = :0"));
    v.marca = existente(a.marca, QStringLiteral("Marca"), QStringLiteral("select marcascod from marcas where marcascod = :0"));
    v.catComissao = existente(a.catComissao, QStringLiteral("Cat. Comissão"), QStringLiteral("select cecod from ce where cecod = :0"));
    v.aplicacao = existente(a.aplicacao, QStringLiteral("Aplicação"), QStringLiteral("select appcod from app where appcod = :0"));
    v.fornecedor = existente(a.fornecedor, QStringLiteral("Fornecedor"), QStringLiteral("select forparcod from forn where forparcod = :0"));
    // Address numbers refer to no register, so being above zero is the whole test. A stored number
    // can be replaced but not set to 0 this way.
    auto numero = [](const QString &texto, const QString &nome) -> std::optional<int> {
        const auto n = CodigoDigitado(texto, nome);
        return n && *n > 0 ? n : std::nullopt;
    };
    v.endDeposito = numero(a.endDeposito, QStringLiteral("Depósito"));
    v.endRua = numero(a.endRua, QStringLiteral("Rua"));
    v.endPredio = numero(a.endPredio, QStringLiteral("Prédio"));
    v.endNivel = numero(a.endNivel, QStringLiteral("Nível"));
    v.endApto = numero(a.endApto, QStringLiteral("Apto"));
    const QString ncm = a.ncm.trimmed();
    if (!ncm.isEmpty()) {
        if (!ExisteRegistro(QStringLiteral("select ncmnum from ncm where ncmnum = :0"), ncm))
            throw Excecao(QStringLiteral("Código \"NCM\" inexistente!"));
        v.ncm = ncm;
    }
    const QString cest = a.cest.trimmed();
    if (!cest.isEmpty()) {
        if (!ExisteRegistro(QStringLiteral("select cestnum from cest where cestnum = :0"), cest))
            throw Excecao(QStringLiteral("Código \"CEST\" inexistente!"));
        v.cest = cest;
    }
    // The code must exist for the tax regime of the company. One that exists only under another
    // regime is refused, and would also make the product vanish from the list, whose inner join
    // asks for code and regime together.
    if (!a.cstPisCofins.trimmed().isEmpty() &&
        !ExisteRegistro(QStringLiteral("select cstpiscofins_cod from cstpiscofins join emp on empregtribcod = cstpiscofins_regtribcod "
                                       "where empparcod = :0 and cstpiscofins_cod = :1"),
                        {empresa, a.cstPisCofins.trimmed()}))
        throw Excecao(QStringLiteral("Código \"CST Pis/Cofins\" inexistente!"));
    if (!a.cstIpi.trimmed().isEmpty() && !ExisteRegistro(QStringLiteral("select cst_ipicod from cst_ipi where cst_ipicod = :0"), a.cstIpi.trimmed()))
        throw Excecao(QStringLiteral("Código \"CST IPI\" inexistente!"));
    // Zero counts as not filled, so a rate can be replaced here but not brought down to 0.
    if (const auto d = valorAdmProduto(a.aliqIpi, QStringLiteral("Alíquota IPI")); d && *d > Decimal(0)) v.aliqIpi = *d;
    // The kind is checked only when there is an amount to write with it; with a blank or zero
    // amount, whatever kind is chosen is ignored.
    if (const auto d = valorAdmProduto(a.outrasDespForn, QStringLiteral("Outras Desp. Fornecedor")); d && *d > Decimal(0)) {
        if (a.outrasDespFornTipo != QStringLiteral("P") && a.outrasDespFornTipo != QStringLiteral("V"))
            throw Excecao(QStringLiteral("Tipo de Outras Desp. Fornecedor inválido."));
        v.outrasDespForn = *d;
    }
    return v;
}

// Runs in this order: remove repeats, validate, open the transaction, lock, write suppliers, write
// products, write stock rows, write supplier expenses. An exception before the transaction leaves
// nothing to undo.
int AplicarAlteracoesAdmProduto(const void *dono, int empresa, const QList<int> &produtos, const TAlteracoesAdmProduto &a)
{
    // each product once, in the order ticked
    QList<int> codigos;
    // Removing repeats is more than tidiness: the number of locked rows is compared with this
    // list's size. Ticks 5, 3, 5 become 5, 3 and lock two rows; with three entries the comparison
    // would report a missing product.
    codigos.reserve(produtos.size());
    QSet<int> vistos;
    vistos.reserve(produtos.size());
    for (int p : produtos)
        if (!vistos.contains(p)) {
            vistos.insert(p);
            codigos << p;
        }
    if (codigos.isEmpty()) throw Excecao(QStringLiteral("Informe os Produtos para alteração."));
    // Validated here even if the caller already did it, since these are the values written and a
    // register may have changed in between.
    const TValoresAdmProduto v = ValidarAlteracoesAdmProduto(a, empresa);
    const QString lista = arrayInteirosAdmProduto(codigos);

    // The lambda works on the locals above by reference. Its first select locks in a subquery and
    // counts outside it, because PostgreSQL does not accept "for update" together with an
    // aggregate. Taking the locks in code order keeps two overlapping applies from each holding a
    // row the other waits for.
    TControleTransacao::Executar(dono, [&] {
        // every ticked product, locked in code order: two applies meet here and take turns
        const int travados =
            ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from (select procod from pro where procod = any(cast(:0 as integer[])) "
                                                        "order by procod for update) t"),
                                         lista));
        // With 10 products ticked and 9 rows locked, the message says 1. Raising inside the
        // transaction undoes it, and no update has run yet.
        if (travados != codigos.size())
            throw Excecao(QStringLiteral("%1 produto(s) marcado(s) não existem mais. Nenhum produto foi alterado.").arg(codigos.size() - travados));

        // Example: product 10 has supplier 5 as 'P' and 8 as 'A', and 8 is applied as principal.
        // Supplier 5 becomes 'A', then 8 becomes 'P', and the insert skips product 10. Product 11,
        // with no row for 8, gets a new one as 'P'.
        if (v.fornecedor) {
            const QString tipo = a.fornecedorPrincipal ? QStringLiteral("P") : QStringLiteral("A");
            // Demoting the others comes with the principal choice alone. The list joins the 'P'
            // supplier, so two of them in one company would show the product twice.
            if (a.fornecedorPrincipal)
                ExecutarComando(QStringLiteral("update fpe set fpetipo = 'A' where fpeprocod = any(cast(:0 as integer[])) and fpeempparcod = :1 "
                                               "and fpeforparcod <> :2 and fpetipo <> 'A'"),
                                {lista, empresa, *v.fornecedor});
            ExecutarComando(QStringLiteral("update fpe set fpetipo = :0 where fpeprocod = any(cast(:1 as integer[])) and fpeforparcod = :2 "
                                           "and fpeempparcod = :3"),
                            {tipo, lista, *v.fornecedor, empresa});
            // unnest turns the array into one row per product, and "not exists" leaves out those
            // the update above already handled, so repeating an apply adds no second row.
            ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) "
                                           "select :0, p, :1, :2, 1 from unnest(cast(:3 as integer[])) p "
                                           "where not exists (select 1 from fpe where fpeempparcod = :4 and fpeprocod = p and fpeforparcod = :5)"),
                            {empresa, *v.fornecedor, tipo, lista, empresa, *v.fornecedor});
        }

        // Columns of pro have no company in their where clause: department, section, NCM, CEST,
        // family and brand change for the product in every company, while the est columns below
        // change in the given company only.
        QVariantList vp;
        TAtribuicoes pro(vp);
        if (v.departamento) pro.definir("prodeppcod", *v.departamento);
        if (v.secao) pro.definir("prosecpcod", *v.secao);
        if (v.categoria) pro.definir("procatcod", *v.categoria);
        if (v.subcategoria) pro.definir("proscatcod", *v.subcategoria);
        if (v.ncm) pro.definir("proncm", *v.ncm);
        if (a.apagarCest) pro.definir("procest", QVariant());   // clearing wins over a typed CEST
        else if (v.cest) pro.definir("procest", *v.cest);
        if (v.familia) pro.definir("profamcod", *v.familia);
        if (v.marca) pro.definir("promarcascod", *v.marca);

        // A separate list, because each statement numbers its own parameters from :0.
        QVariantList ve;
        TAtribuicoes est(ve);
        if (v.catComissao) est.definir("estcecod", *v.catComissao);
        if (v.aplicacao) est.definir("estappcod", *v.aplicacao);
        if (!a.endResumido.trimmed().isEmpty()) est.definir("estendresumido", a.endResumido.trimmed());
        // Pairs each column with its number, so the loop writes those that were filled and skips
        // the rest.
        const std::pair<const char *, std::optional<int>> enderecos[] = {{"estenddeposito", v.endDeposito}, {"estendrua", v.endRua},
                                                                         {"estendpredio", v.endPredio},     {"estendnivel", v.endNivel},
                                                                         {"estendapto", v.endApto}};
        for (const auto &[coluna, numero] : enderecos)
            if (numero) est.definir(coluna, *numero);
        if (!a.cstPisCofins.trimmed().isEmpty()) est.definir("estcstpiscofinscod", a.cstPisCofins.trimmed());
        // "Indiferente" is tested before each S/N letter, since snAdmProduto would turn it into
        // 'N'.
        if (a.dispVenda != TEscolhaAdmProduto::Indiferente) est.definir("estdispven", snAdmProduto(a.dispVenda));
        if (a.dispFV != TEscolhaAdmProduto::Indiferente) est.definir("estdispfv", snAdmProduto(a.dispFV));
        if (a.foraLinha != TEscolhaAdmProduto::Indiferente) est.definir("estforalinha", snAdmProduto(a.foraLinha));
        if (a.b2b != TEscolhaAdmProduto::Indiferente) est.definir("estdispb2b", snAdmProduto(a.b2b));
        if (!a.cstIpi.trimmed().isEmpty()) est.definir("estcstipicod", a.cstIpi.trimmed());
        if (v.aliqIpi) est.definir("estaliqipi", QVariant::fromValue(*v.aliqIpi));
        if (a.aproveitaCredIpi != TEscolhaAdmProduto::Indiferente) est.definir("estaprovcredipi", snAdmProduto(a.aproveitaCredIpi));
        if (a.aproveitaCredIcms != TEscolhaAdmProduto::Indiferente) est.definir("estaprovcredicms", snAdmProduto(a.aproveitaCredIcms));
        // Both updates visit their rows in table order (a bitmap scan) rather than in key order
        // (an index scan, the plan a kept statement gets, as it sizes the list at ten): key order
        // goes back to the same pages over and over, and for hundreds of products doubled the
        // time of the writes. Only for these two statements: the setting is local to the
        // transaction and put back after them.
        const bool ordemDaTabela = !pro.vazio() || !est.vazio();
        // The previous setting is the first of the two columns selected, read in the same
        // statement that turns index scans off. It is kept so the old value is put back, whatever
        // it was, instead of assuming "on".
        QString indiceAntes;
        if (ordemDaTabela)
            indiceAntes = ValorTexto(SelecionarValor(
                QStringLiteral("select current_setting('enable_indexscan'), set_config('enable_indexscan', 'off', true)")).toList().value(0));
        if (!pro.vazio()) {
            // The list's placeholder is numbered after the set values: with two columns written as
            // :0 and :1, the products become :2. The name must be taken before the append, and no
            // definir may follow it.
            const QString chave = QStringLiteral(":") + QString::number(vp.size());
            vp << lista;
            ExecutarComando(QStringLiteral("update pro set ") + pro.texto() + QStringLiteral(" where procod = any(cast(") + chave +
                                QStringLiteral(" as integer[]))"),
                            QVariant(vp));
        }
        // Same numbering with two values at the end: one column as :0 gives the products :1 and
        // the company :2.
        if (!est.vazio()) {
            const QString produtosParam = QStringLiteral(":") + QString::number(ve.size());
            ve << lista;
            const QString empresaParam = QStringLiteral(":") + QString::number(ve.size());
            ve << empresa;
            ExecutarComando(QStringLiteral("update est set ") + est.texto() + QStringLiteral(" where estprocod = any(cast(") + produtosParam +
                                QStringLiteral(" as integer[])) and estempparcod = ") + empresaParam,
                            QVariant(ve));
        }
        // Put back before the next update, which is meant to be planned normally. If an update
        // above fails, the rollback drops the setting, because it was made local to the
        // transaction.
        if (ordemDaTabela) SelecionarValor(QStringLiteral("select set_config('enable_indexscan', :0, true)"), indiceAntes);

        // Reaches all the supplier rows these products have in the company, principal and
        // alternative. Running after the supplier block, it also covers a row inserted there.
        if (v.outrasDespForn)
            ExecutarComando(QStringLiteral("update fpe set fpeoutrasdespforntipovalor = :0, fpeoutrasdespforn = :1 "
                                           "where fpeprocod = any(cast(:2 as integer[])) and fpeempparcod = :3"),
                            {a.outrasDespFornTipo, QVariant::fromValue(*v.outrasDespForn), lista, empresa});
    });
    // Counts distinct products, not ticks, and includes those whose columns already held the new
    // values.
    return codigos.size();
}
