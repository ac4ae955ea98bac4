/*
 * Saves and deletes a product with its barcodes, stock row, supplier links and packagings, in
 * PostgreSQL. Salvar checks the data, then runs the gravar functions in one transaction; each
 * compares the product with the copy the user loaded and passes the differences to
 * ColunasGravadas, which builds the update. gravarPro has to run first, since it settles the code
 * the other tables are keyed by. Uniqueness rests on advisory locks taken before each lookup, so
 * those checks need an open transaction. Once a save commits, a second short transaction fills in
 * barcodes and reduced descriptions still pending on other products.
 */
#include "registers/products/records/ServicoProduto.h"
#include "framework/db/TransacaoAtomica.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/DigitosVerificadores.h"
#include "framework/session/Sessao.h"

#include <QSet>
#include <algorithm>

namespace {

// Key of a generated barcode: product and packaging, five digits each, when both fit;
// otherwise '1' and the packaging's ten digits (the packaging code is unique on its own).
// Never cut, so two packagings never get the same barcode.
const QString kChaveCodBar = QStringLiteral(
    "case when p.procod < 100000 and u.uvecod < 100000 "
    "then lpad(cast(p.procod as text),5,'0')||lpad(cast(u.uvecod as text),5,'0') "
    "else '1'||lpad(cast(u.uvecod as text),10,'0') end");

// Locks taken on a value being checked for uniqueness, held until the transaction ends:
// two users checking the same value pass one after the other.
enum ClasseTrava { TravaCodigo = 17101, TravaDescricao, TravaDescReduzida, TravaReferencia, TravaCodBarras };

// Must run inside a transaction: pg_advisory_xact_lock is released at commit or rollback, and
// outside one it would end with its own statement. Taking the same lock twice in one transaction
// does not wait, so Salvar and gravarPro can both lock a typed code.
void travar(ClasseTrava classe, const QString &valor)
{
    // The first key is the class and the second a 32-bit hash of the value, so a code and a
    // description with the same text do not block each other. Two different values whose hashes
    // coincide merely wait for one another; the lookup that follows still compares the real text.
    SelecionarValor(QStringLiteral("select pg_advisory_xact_lock(:0, hashtext(:1))"), {int(classe), valor});
}

// Blank text is stored as null, never as an empty string. The queries that look for a missing
// reduced description with "is null" depend on this. The null carries the string type, so the
// parameter keeps its type when bound.
QVariant textoOuNulo(const QString &s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

QVariant dec(const Decimal &d) { return QVariant::fromValue(d); }
// An absent amount becomes null while a present zero stays zero, so "not informed" and "0" remain
// distinct in the supplier values.
QVariant decOuNulo(const std::optional<Decimal> &d) { return d ? dec(*d) : QVariant(); }

// Codes start at 1 here: 0 and negative numbers mean "none chosen" and are written as null, so an
// optional reference column does not receive a code 0 that points to no row.
QVariant inteiroOuNulo(int v) { return v > 0 ? QVariant(v) : QVariant(QMetaType(QMetaType::Int)); }

// The columns of one row a save writes. Given the row as the user loaded it, only the columns
// whose value the user changed: what another station wrote meanwhile in any other column (a
// price, a flag, the stock booked) stays. Without it (a new row), every column.
class ColunasGravadas {
public:
    // With `todas` the comparison in coluna no longer matters, which is why callers can pass a
    // default-built record as the loaded side when they have none.
    explicit ColunasGravadas(bool todas) : m_todas(todas) {}

    // `forma` writes the placeholder inside an expression ("coalesce(%1, coluna)").
    template <class T>
    void coluna(const char *nome, const T &novo, const T &carregado, const QVariant &valor, const char *forma = nullptr)
    {
        // What is compared and what is bound are separate arguments. Callers compare trimmed text
        // but bind null for blank, so "ABC " against "ABC" is no change, while "ABC" against ""
        // writes null.
        if (m_todas || !(novo == carregado)) definir(nome, valor, forma);
    }
    // A column written whatever changed (who changed the row).
    void definir(const char *nome, const QVariant &valor, const char *forma = nullptr)
    {
        // The marker number is the position the value is about to take in m_valores, so it has to
        // be read before the append below. With two values already stored, the third column gets
        // ":2".
        const QString marcador = QStringLiteral(":%1").arg(m_valores.size());
        // With a `forma` the marker goes into the expression: "coalesce(%1, fpeprodes)" as the
        // fifth value becomes "fpeprodes = coalesce(:4, fpeprodes)", which keeps the stored text
        // when null is bound.
        m_sets << QLatin1String(nome) + QStringLiteral(" = ") + (forma ? QString::fromLatin1(forma).arg(marcador) : marcador);
        m_valores << valor;
    }
    bool vazia() const { return m_sets.isEmpty(); }
    void definirExpressao(const char *nome, const char *expressao)
    {
        // The expression goes into the statement as SQL text and binds nothing, so the numbering
        // of later markers does not move. It takes fixed expressions such as localtimestamp, not
        // data.
        m_sets << QLatin1String(nome) + QStringLiteral(" = ") + QLatin1String(expressao);
    }

    // "update <tabela> set <columns> where <onde>"; the placeholders of `onde`, numbered from
    // 0, take `chave`. Nothing to write: nothing runs, 0 rows.
    int atualizar(const char *tabela, const QString &onde, const QVariantList &chave) const
    {
        const QStringList &sets = m_sets;
        // An update with an empty set list would not be valid SQL. The caller cannot tell this 0
        // from "no such row", so one that needs the difference has to ask the database, as
        // gravarFpe does with ExisteRegistro.
        if (sets.isEmpty()) return 0;
        QString condicao = onde;
        for (int i = chave.size() - 1; i >= 0; --i)
            condicao.replace(QStringLiteral(":%1").arg(i), QStringLiteral(":%1").arg(m_valores.size() + i));
        return ExecutarComando(QStringLiteral("update %1 set %2 where %3").arg(QLatin1String(tabela), sets.join(QStringLiteral(", ")), condicao),
                               m_valores + chave);
    }

private:
    bool m_todas;
    // This list can be longer than m_valores, because definirExpressao adds a column without a
    // value. That is why markers are numbered from the size of m_valores and not from this one.
    QStringList m_sets;
    QVariantList m_valores;
};

// Reads one setting of the current company as text, whatever the column's type, so callers compare
// with "S", "N" or "1". The column name becomes part of the SQL and must be a literal from the
// code.
QString conf(const char *coluna)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select cast(%1 as text) from conf where confempparcod = :0").arg(QLatin1String(coluna)),
                                      EmpresaAtual));
}

// Holds the checks that need nothing but the product itself, so Salvar can run them before it
// opens a transaction or takes a lock. The first failure throws, and the user sees one message at
// a time.
void validarSemBanco(const Produto &p)
{
    if (p.prodes.trimmed().isEmpty()) throw Excecao(QStringLiteral("Campo prodes é obrigatório."));
    if (p.embalagens.isEmpty()) throw Excecao(QStringLiteral("Informe a(s) embalagem(s) de Saída deste produto."));
    int principais = 0;
    // Each comparison adds 1 when true, which makes this a count of the principal packagings.
    // Exactly one is accepted: two marked "P" give 2 and fail with the same message as none.
    for (const auto &e : p.embalagens) principais += e.uvetipo == QLatin1String("P");
    if (principais != 1) throw Excecao(QStringLiteral("É necessário pelo menos uma embalagem principal."));
    for (const auto &e : p.embalagens)
        if (e.uvemult <= Decimal(0) || e.uvedivunit <= Decimal(0))
            throw Excecao(QStringLiteral("O multiplicador e o divisor da embalagem devem ser maiores que zero."));
    // gravarFpe relies on this list not being empty when it removes the links that are not in it.
    if (p.fornecedores.isEmpty()) throw Excecao(QStringLiteral("Informe pelo menos um fornecedor para este produto."));
    int fPrincipais = 0;
    for (const auto &f : p.fornecedores) fPrincipais += f.fpetipo == QLatin1String("P");
    if (fPrincipais != 1) throw Excecao(QStringLiteral("Informe pelo menos um fornecedor principal para este produto."));
    if (p.estoque.estappcod <= 0) throw Excecao(QStringLiteral("Informe a aplicação do produto."));
    // Equal values pass: a minimum of 10 with an order point of 10 is accepted, 10 with 9 is not.
    if (p.estoque.estqtdemin > p.estoque.estqtdepontoped)
        throw Excecao(QStringLiteral("Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"));
}

// Uniqueness checks, each under the lock of its value.
void validarUnicos(const Produto &p)
{
    const QString des = p.prodes.trimmed();
    // The lock comes before the select. In the opposite order, two stations saving the same
    // description could both find it free and both write it.
    travar(TravaDescricao, des);
    // The product's own row is left out, so saving it again without a new description does not
    // collide with itself. A new product that still has code 0 excludes nothing, since its code is
    // assigned later by gravarPro.
    const int outro = ValorInteiro(SelecionarValor(QStringLiteral("select procod from pro where trim(prodes) = :0 and procod <> :1 limit 1"),
                                                   {des, p.procod}));
    if (outro > 0)
        throw Excecao(QStringLiteral("A Descrição: '") + des + QStringLiteral("' já está sendo utilizada no produto: ") + QString::number(outro));
    const QString red = p.prodesreduzida.trimmed();
    // The reduced description is optional. A blank one skips the check and is derived from the
    // description in gravarPro, which takes the same class of lock for the derived text.
    if (!red.isEmpty()) {
        travar(TravaDescReduzida, red);
        const int r = ServicoProduto::ProdutoComDescricaoReduzida(red, p.procod);
        if (r > 0)
            throw Excecao(QStringLiteral("A Descrição Reduzida: '") + red + QStringLiteral("' já está sendo utilizada no produto: ") +
                          QString::number(r));
    }
    const QString ref = p.proref.trimmed();
    // The lock is taken only when the settings ask for unique references. VerificarReferencia
    // tests the same two settings again because it can also be called on its own, without this
    // function around it.
    if (!ref.isEmpty() && conf("conf_nfe_cof_ref_prod") == QLatin1String("1") && conf("confpermitirrefduplicada") == QLatin1String("N")) {
        travar(TravaReferencia, ref);
        ServicoProduto::VerificarReferencia(p);
    }
    // Duplicates are accepted only when the setting is exactly "S"; with any other value the check
    // runs.
    if (conf("conf_permite_dupli_codbarras") != QLatin1String("S")) {
        // The query below leaves out the product's own packagings, so a barcode repeated within
        // this product is caught by this set instead. With "789" on two packagings, the second one
        // throws before any lock or query for it.
        QSet<QString> vistos;
        for (const auto &e : p.embalagens) {
            const QString cb = e.uvecodbar.trimmed();
            if (cb.isEmpty()) continue;
            if (vistos.contains(cb)) throw Excecao(QStringLiteral("Código de Barras já está sendo utilizado."));
            vistos.insert(cb);
            // gravarCb locks the codes it adds in this same class, so a barcode being saved on a
            // packaging and the same one being added to the cb table also wait for each other.
            travar(TravaCodBarras, cb);
            const QVariantList r = SelecionarValor(
                QStringLiteral("select procod, prodes, uvedes from pro join uve on procod = uveprocod "
                               "where uvecodbar = :0 and uveprocod <> :1 limit 1"), {cb, p.procod}).toList();
            if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
                throw Excecao(QStringLiteral("Este Código de Barras esta sendo usado no produto: ") + ValorTexto(r.value(0)) +
                              QStringLiteral(" ") + ValorTexto(r.value(1)) + QStringLiteral(" na embalagem: ") + ValorTexto(r.value(2)));
        }
    }
}

// A code counts as taken while a stock row in any company still carries it, even if the product
// row is gone. Otherwise a new product could inherit the quantities of an old one.
bool codigoEmUso(int codigo)
{
    return ExisteRegistro(QStringLiteral("select 1 from pro where procod = :0 union all select 1 from est where estprocod = :0 limit 1"), codigo);
}

// Draws numbers from the sequence until one is free, so codes that users typed by hand ahead of
// the sequence are stepped over. A number drawn by a save that later fails is not given back,
// because sequences do not roll back; gaps are normal.
int novoCodigo()
{
    const bool comDigitos = conf("conf_usa_dv_qim") == QLatin1String("S");
    for (;;) {
        const long long n = SelecionarValor(QStringLiteral("select nextval('seq_pro')")).toLongLong();
        const int codigo = comDigitos ? AcrescentarDigitosVerificadores(n) : int(n);
        // The sequence never hands the same number to two stations, but another user may be typing
        // this very code. The lock makes that save and this one pass in turn before codigoEmUso
        // looks.
        travar(TravaCodigo, QString::number(codigo));
        if (!codigoEmUso(codigo)) return codigo;
    }
}

// Writes the main row and leaves the final code in `p`, which is why it takes the product by
// non-const reference. The functions Salvar calls after it use that code as their key.
void gravarPro(Produto &p, const Produto *carregado)
{
    if (p.novo) {
        // Code 0 means the user left it blank. A typed code is locked first and then checked, so
        // the answer still holds when the insert runs.
        if (p.procod == 0) {
            p.procod = novoCodigo();
        } else {
            travar(TravaCodigo, QString::number(p.procod));
            ServicoProduto::VerificarCodigoNovo(p);
        }
        // Marker :8 appears twice but is bound once: the user who creates the product is also its
        // first modifier. Likewise both timestamps come from localtimestamp, which is constant
        // within a transaction and so gives equal values.
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, prodesreduzida, proref, proncm, prodeppcod, promarcascod, protipo, "
                                       "procadusuparcod, procadhorario, proaltusuparcod, proalthorario) "
                                       "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, localtimestamp, :8, localtimestamp)"),
                        {p.procod, p.prodes.trimmed(), textoOuNulo(p.prodesreduzida), textoOuNulo(p.proref), p.proncm, p.prodeppcod,
                         p.promarcascod, p.protipo, ParceiroUsuarioLogado});
    } else {
        // the columns the user changed, and who changed the product and when
        const Produto vazio;
        // Without a loaded copy the comparisons run against an empty product. Their result has no
        // effect then, because `g` is created to write every column.
        const Produto &c = carregado ? *carregado : vazio;
        ColunasGravadas g(!carregado);
        g.coluna("prodes", p.prodes.trimmed(), c.prodes.trimmed(), p.prodes.trimmed());
        g.coluna("prodesreduzida", p.prodesreduzida.trimmed(), c.prodesreduzida.trimmed(), textoOuNulo(p.prodesreduzida));
        g.coluna("proref", p.proref.trimmed(), c.proref.trimmed(), textoOuNulo(p.proref));
        g.coluna("proncm", p.proncm, c.proncm, p.proncm);
        g.coluna("prodeppcod", p.prodeppcod, c.prodeppcod, p.prodeppcod);
        g.coluna("promarcascod", p.promarcascod, c.promarcascod, p.promarcascod);
        g.coluna("protipo", p.protipo, c.protipo, p.protipo);
        // These two are set unconditionally, so the update always has something to write. The row
        // count below can therefore be read as "does the product exist".
        g.definir("proaltusuparcod", ParceiroUsuarioLogado);
        g.definirExpressao("proalthorario", "localtimestamp");
        const int n = g.atualizar("pro", QStringLiteral("procod = :0"), {p.procod});
        // No row updated means the product was deleted after the user opened it. The exception
        // leaves Salvar's transaction before any dependent row is written for a code that no
        // longer exists.
        if (n == 0) throw Excecao(QStringLiteral("Produto ") + QString::number(p.procod) + QStringLiteral(" não encontrado."));
    }
    // the reduced description, when not given, is the first 17 characters of the description,
    // unless another product already has that text
    if (p.prodesreduzida.trimmed().isEmpty()) {
        // Trimmed again after the cut, because the 17th character may be a space: "Sabonete
        // Líquido 250ml" is cut to "Sabonete Líquido " and stored as "Sabonete Líquido", 16
        // characters.
        const QString red = p.prodes.trimmed().left(17).trimmed();
        travar(TravaDescReduzida, red);
        // The "is null" condition keeps a reduced description that another station wrote
        // meanwhile. If another product already has the text, nothing is updated and nothing
        // fails; the column stays null and PreencherDescricoesReduzidas considers the product
        // again later.
        ExecutarComando(QStringLiteral("update pro set prodesreduzida = :0 where procod = :1 and prodesreduzida is null "
                                       "and not exists (select 1 from pro o where trim(o.prodesreduzida) = :0 and nullif(trim(o.prodesreduzida), '') is not null "
                                       "and o.procod <> :1)"),
                        {red, p.procod});
    }
}

// Synchronises the extra barcodes in the cb table. Removals run first, then codes not yet
// registered are added one at a time, each under its own lock and with a check of who owns it.
void gravarCb(const Produto &p, const Produto *carregado)
{
    if (carregado) {
        // only the barcodes the user took out go; those another station added stay
        QStringList removidos;
        for (const QString &c : carregado->codigosBarras)
            if (!p.codigosBarras.contains(c)) removidos << c.trimmed();
        if (!removidos.isEmpty())
            ExecutarComando(QStringLiteral("delete from cb where cbprocod = :0 and cbcod = any(string_to_array(:1, ','))"),
                            {p.procod, removidos.join(QLatin1Char(','))});
    } else {
        // Without a loaded copy there is nothing to tell which codes the user removed, so the list
        // in the product is taken as complete and other codes of this product are deleted.
        ExecutarComando(QStringLiteral("delete from cb where cbprocod = :0 and not (cbcod = any(string_to_array(:1, ',')))"),
                        {p.procod, p.codigosBarras.join(QLatin1Char(','))});
    }
    for (const QString &c : p.codigosBarras) {
        // A code the product was loaded with is not written again. If another station removed it
        // meanwhile, this save does not bring it back.
        if (carregado && carregado->codigosBarras.contains(c)) continue;
        const QString codigo = c.trimmed();
        if (codigo.isEmpty()) continue;
        // checked under the code's lock: of two stations adding it, the second sees the first's row
        travar(TravaCodBarras, codigo);
        // The left join keeps a cb row whose product no longer exists, so its owner code is still
        // reported, only without a description.
        const QVariantList dono = SelecionarValor(QStringLiteral("select cb.cbprocod, p.prodes from cb left join pro p on p.procod = cb.cbprocod "
                                                                 "where cb.cbcod = :0"), codigo).toList();
        const int outro = dono.isEmpty() ? 0 : ValorInteiro(dono.value(0));
        if (outro > 0 && outro != p.procod)
            throw Excecao(QStringLiteral("Este Código de Barras esta sendo usado no produto: ") + QString::number(outro) + QStringLiteral(" ")
                          + ValorTexto(dono.value(1)));
        // Already registered for this product, for instance by another station since it was
        // loaded, so a second insert is not needed.
        if (outro == p.procod) continue;
        ExecutarComando(QStringLiteral("insert into cb (cbcod, cbprocod, cbtcbdes) values (:0, :1, 'EAN13')"), {codigo, p.procod});
    }
}

// A blank genre is taken from the first two characters of the NCM: "22021000" gives "22". A genre
// that was filled in wins, whatever the NCM says.
QString generoDe(const Produto &p) { return p.estoque.estgenero.trimmed().isEmpty() ? p.proncm.left(2) : p.estoque.estgenero.trimmed(); }

// The stock row of the current company. A row the user loaded gets only the settings changed:
// quantities, costs and last entries are never written here, and settings another station
// changed meanwhile stay.
void gravarEst(const Produto &p, const Produto *carregado)
{
    const EstoqueProduto &e = p.estoque;
    const QString genero = generoDe(p);
    // This branch is for a row the company is known to have: Salvar passes null here when the
    // stock row is missing, even for a product the user loaded, and the insert below then creates
    // it.
    if (carregado) {
        const EstoqueProduto &c = carregado->estoque;
        ColunasGravadas g(false);
        g.coluna("estappcod", e.estappcod, c.estappcod, e.estappcod);
        g.coluna("estcecod", e.estcecod, c.estcecod, inteiroOuNulo(e.estcecod));
        g.coluna("estdispven", e.estdispven, c.estdispven, e.estdispven);
        g.coluna("estdispfv", e.estdispfv, c.estdispfv, e.estdispfv);
        g.coluna("estforalinha", e.estforalinha, c.estforalinha, e.estforalinha);
        // Derived values are compared on both sides, not the raw field. With the genre blank in
        // both copies, an NCM changed from "22021000" to "19053100" turns "22" into "19", and the
        // column is written although the genre itself was not touched.
        g.coluna("estgenero", genero, generoDe(*carregado), QVariant(genero));
        g.coluna("estcstpiscofinscod", e.estcstpiscofinscod.trimmed(), c.estcstpiscofinscod.trimmed(), textoOuNulo(e.estcstpiscofinscod));
        g.coluna("estendresumido", e.estendresumido.trimmed(), c.estendresumido.trimmed(), textoOuNulo(e.estendresumido));
        g.coluna("estqtdemin", e.estqtdemin, c.estqtdemin, dec(e.estqtdemin));
        g.coluna("estqtdepontoped", e.estqtdepontoped, c.estqtdepontoped, dec(e.estqtdepontoped));
        g.atualizar("est", QStringLiteral("estempparcod = :0 and estprocod = :1"), {EmpresaAtual, p.procod});
        return;
    }
    // If the row turns out to exist, only the settings listed after "do update" are replaced.
    // estaprovcredicms is not among them: it gets its initial value from the company's tax regime,
    // or 'N' when none is found, and an existing row keeps its own.
    ExecutarComando(QStringLiteral(
        "insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estforalinha, estgenero, "
        " estcstpiscofinscod, estendresumido, estqtdemin, estqtdepontoped, estaprovcredicms) "
        "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, "
        " coalesce((select regtribaprovcredicms from emp join regtrib on regtribcod = empregtribcod where empparcod = :0), 'N')) "
        "on conflict (estempparcod, estprocod) do update set estappcod = excluded.estappcod, estcecod = excluded.estcecod, "
        " estdispven = excluded.estdispven, estdispfv = excluded.estdispfv, estforalinha = excluded.estforalinha, "
        " estgenero = excluded.estgenero, estcstpiscofinscod = excluded.estcstpiscofinscod, "
        " estendresumido = excluded.estendresumido, estqtdemin = excluded.estqtdemin, estqtdepontoped = excluded.estqtdepontoped"),
        {EmpresaAtual, p.procod, e.estappcod, e.estcecod > 0 ? QVariant(e.estcecod) : QVariant(QMetaType(QMetaType::Int)), e.estdispven,
         e.estdispfv, e.estforalinha, genero, textoOuNulo(e.estcstpiscofinscod), textoOuNulo(e.estendresumido), dec(e.estqtdemin),
         dec(e.estqtdepontoped)});
}

// The stock row's columns of the full product window.
void gravarEstCompleto(const Produto &p, const Produto *carregado)
{
    const EstoqueProduto &e = p.estoque;
    // Salvar passes the loaded product only if the stock row existed before this save. For a row
    // that gravarEst has just inserted, all the columns below are written.
    const EstoqueProduto c = carregado ? carregado->estoque : EstoqueProduto();
    // Zero in these amounts and rates means "not set" and is stored as null, unlike the minimum
    // stock and order point in gravarEst, where zero is written as zero.
    const auto pauta = [](const Decimal &d) { return d == Decimal() ? QVariant(QMetaType(QMetaType::Double)) : dec(d); };
    const auto texto = [](const QString &t) { return t.trimmed(); };
    ColunasGravadas g(!carregado);
    g.coluna("estusacontrolelote", e.estusacontrolelote, c.estusacontrolelote, e.estusacontrolelote);
    g.coluna("estcalcdebcred", e.estcalcdebcred, c.estcalcdebcred, e.estcalcdebcred);
    g.coluna("est_agrupamento", e.est_agrupamento, c.est_agrupamento, inteiroOuNulo(e.est_agrupamento));
    g.coluna("estcstipicod", texto(e.estcstipicod), texto(c.estcstipicod), textoOuNulo(e.estcstipicod));
    g.coluna("estnatreceita", texto(e.estnatreceita), texto(c.estnatreceita), textoOuNulo(e.estnatreceita));
    g.coluna("estrenasem", texto(e.estrenasem), texto(c.estrenasem), textoOuNulo(e.estrenasem));
    g.coluna("estclassiffiscal", texto(e.estclassiffiscal), texto(c.estclassiffiscal), textoOuNulo(e.estclassiffiscal));
    g.coluna("estenddeposito", e.estenddeposito, c.estenddeposito, inteiroOuNulo(e.estenddeposito));
    g.coluna("estendrua", e.estendrua, c.estendrua, inteiroOuNulo(e.estendrua));
    g.coluna("estendpredio", e.estendpredio, c.estendpredio, inteiroOuNulo(e.estendpredio));
    g.coluna("estendapto", e.estendapto, c.estendapto, inteiroOuNulo(e.estendapto));
    g.coluna("estendnivel", e.estendnivel, c.estendnivel, inteiroOuNulo(e.estendnivel));
    g.coluna("estvlpautapis", e.estvlpautapis, c.estvlpautapis, pauta(e.estvlpautapis));
    g.coluna("estvlpautacofins", e.estvlpautacofins, c.estvlpautacofins, pauta(e.estvlpautacofins));
    g.coluna("estvlpautaicms", e.estvlpautaicms, c.estvlpautaicms, pauta(e.estvlpautaicms));
    g.coluna("estvlpautast", e.estvlpautast, c.estvlpautast, pauta(e.estvlpautast));
    g.coluna("estvlpautaicmsncontrib", e.estvlpautaicmsncontrib, c.estvlpautaicmsncontrib, pauta(e.estvlpautaicmsncontrib));
    g.coluna("estaliqipi", e.estaliqipi, c.estaliqipi, pauta(e.estaliqipi));
    g.coluna("estvlpautaipi", e.estvlpautaipi, c.estvlpautaipi, pauta(e.estvlpautaipi));
    // A blank value binds null and the coalesce then keeps what is stored. This protects the
    // default that gravarEst derived from the tax regime when it inserted the row.
    g.coluna("estaprovcredicms", texto(e.estaprovcredicms), texto(c.estaprovcredicms), textoOuNulo(e.estaprovcredicms),
             "coalesce(%1, estaprovcredicms)");
    // Anything but exactly "S" counts as "N". Both sides are normalised before the comparison, so
    // a blank loaded value against "N" is not taken for a change.
    const auto sn = [](const QString &t) { return t == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"); };
    g.coluna("estaprovcredipi", sn(e.estaprovcredipi), sn(c.estaprovcredipi), QVariant(sn(e.estaprovcredipi)));
    g.coluna("estperccredicmsefetultentr", e.estperccredicmsefetultentr, c.estperccredicmsefetultentr, pauta(e.estperccredicmsefetultentr));
    g.coluna("estvlcredicmsefetultentr", e.estvlcredicmsefetultentr, c.estvlcredicmsefetultentr, pauta(e.estvlcredicmsefetultentr));
    // Needs the row to exist already, since this is an update and its count is not checked. Salvar
    // therefore calls it after gravarEst.
    g.atualizar("est", QStringLiteral("estempparcod = :0 and estprocod = :1"), {EmpresaAtual, p.procod});
}

// Requires p.completo to be present, because it is dereferenced without a test; Salvar checks it
// before the call.
void gravarProCompleto(const Produto &p, const Produto *carregado)
{
    const DadosCompletosProduto &n = *p.completo;
    // The product may have been loaded without these details. There is nothing to compare with
    // then, so all the columns are written, as they are when no loaded copy exists.
    const bool todas = !carregado || !carregado->completo;
    const DadosCompletosProduto c = todas ? DadosCompletosProduto() : *carregado->completo;
    const auto texto = [](const QString &t) { return t.trimmed(); };
    ColunasGravadas g(todas);
    g.coluna("prosecpcod", n.prosecpcod, c.prosecpcod, inteiroOuNulo(n.prosecpcod));
    g.coluna("procatcod", n.procatcod, c.procatcod, inteiroOuNulo(n.procatcod));
    g.coluna("proscatcod", n.proscatcod, c.proscatcod, inteiroOuNulo(n.proscatcod));
    g.coluna("profamcod", n.profamcod, c.profamcod, inteiroOuNulo(n.profamcod));
    g.coluna("proespecificacao", texto(n.proespecificacao), texto(c.proespecificacao), textoOuNulo(n.proespecificacao));
    g.coluna("proncmex", texto(n.proncmex), texto(c.proncmex), textoOuNulo(n.proncmex));
    g.coluna("proqtdiavenc", n.proqtdiavenc, c.proqtdiavenc, inteiroOuNulo(n.proqtdiavenc));
    g.coluna("probalanca", n.probalanca, c.probalanca, n.probalanca);
    g.coluna("prouvenf", n.prouvenf, c.prouvenf, n.prouvenf);
    g.coluna("proarqfoto", texto(n.proarqfoto), texto(c.proarqfoto), textoOuNulo(n.proarqfoto));
    g.coluna("procest", texto(n.procest), texto(c.procest), textoOuNulo(n.procest));
    g.atualizar("pro", QStringLiteral("procod = :0"), {p.procod});
}

void gravarDesagregacaoConversao(const Produto &p)
{
    // Absent and empty differ: without a list the stored rows are left alone, while an empty list
    // deletes them. A list that is present replaces the stored one whole, so it must hold all the
    // items and not just the new ones.
    if (p.desagregacao) {
        ExecutarComando(QStringLiteral("delete from procorte where procorteprincprocod = :0"), p.procod);
        for (const ItemDesagregacao &d : *p.desagregacao)
            ExecutarComando(QStringLiteral("insert into procorte (procorteprincprocod, procorteitemprocod, procortepercdesag) values (:0, :1, :2)"),
                            {p.procod, d.procorteitemprocod, dec(d.procortepercdesag)});
    }
    if (p.conversao) {
        // All the multipliers are checked before the first conversion row is touched, in a loop of
        // their own.
        for (const ItemConversao &c : *p.conversao)
            if (c.proconvertmult <= 0) throw Excecao(QStringLiteral("O multiplicador do Item deve ser maior que Zero."));
        QStringList itens;
        for (const ItemConversao &c : *p.conversao) itens << QString::number(c.proconvertmpprocod);
        // Only the items missing from the list are deleted. Those that remain are updated in place
        // below, which preserves who registered them and when; deleting and inserting them again
        // would lose that.
        ExecutarComando(QStringLiteral("delete from proconvert where proconvertprocod = :0 "
                                       "and not (proconvertmpprocod = any(cast(string_to_array(:1, ',') as integer[])))"),
                        {p.procod, itens.join(QLatin1Char(','))});
        // The current user is bound once as :3 and used in both roles: as the creator when the row
        // is new, as the modifier when it already exists.
        for (const ItemConversao &c : *p.conversao)
            ExecutarComando(QStringLiteral("insert into proconvert (proconvertprocod, proconvertmpprocod, proconvertmult, proconvertcadusuparcod, "
                                           "proconvertcadhorario) values (:0, :1, :2, :3, localtimestamp) "
                                           "on conflict (proconvertprocod, proconvertmpprocod) do update set proconvertmult = excluded.proconvertmult, "
                                           "proconvertaltusuparcod = :3, proconvertalthorario = localtimestamp"),
                            {p.procod, c.proconvertmpprocod, c.proconvertmult, ParceiroUsuarioLogado});
    }
}

// Returns a pointer into the loaded product, valid only as long as that product is. Null means the
// link is new to this user, or that there is no loaded copy, and sends gravarFpe to the insert.
const FornecedorProduto *fornecedorCarregado(const Produto *carregado, int fornecedor)
{
    if (carregado)
        for (const FornecedorProduto &f : carregado->fornecedores)
            if (f.fpeforparcod == fornecedor) return &f;
    return nullptr;
}

// The supplier links of the current company. With the product as loaded, only the links the
// user took out go and a kept link gets only the columns changed; links and values another
// station wrote meanwhile stay.
void gravarFpe(const Produto &p, const Produto *carregado)
{
    if (carregado) {
        QStringList removidos;
        // Links are matched by supplier code alone. Replacing supplier 7 with 9 therefore deletes
        // the link of 7 here and inserts one for 9 further down, rather than changing the code in
        // place.
        for (const auto &f : carregado->fornecedores)
            if (!std::any_of(p.fornecedores.begin(), p.fornecedores.end(), [&](const auto &n) { return n.fpeforparcod == f.fpeforparcod; }))
                removidos << QString::number(f.fpeforparcod);
        if (!removidos.isEmpty())
            ExecutarComando(QStringLiteral("delete from fpe where fpeempparcod = :0 and fpeprocod = :1 "
                                           "and fpeforparcod = any(cast(string_to_array(:2, ',') as integer[]))"),
                            {EmpresaAtual, p.procod, removidos.join(QLatin1Char(','))});
    } else {
        // The list cannot be empty at this point, because validarSemBanco requires at least one
        // supplier. What it does not name is deleted, for the current company only.
        QStringList fornecedores;
        for (const auto &f : p.fornecedores) fornecedores << QString::number(f.fpeforparcod);
        ExecutarComando(QStringLiteral("delete from fpe where fpeempparcod = :0 and fpeprocod = :1 "
                                       "and not (fpeforparcod = any(cast(string_to_array(:2, ',') as integer[])))"),
                        {EmpresaAtual, p.procod, fornecedores.join(QLatin1Char(','))});
    }
    // any letter but 'P' is an amount, stored as 'V' as every product window reads it
    const auto tipo = [](const QString &t) { return t.trimmed().toUpper() == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("V"); };
    const QString onde = QStringLiteral("fpeempparcod = :0 and fpeprocod = :1 and fpeforparcod = :2");
    for (const auto &f : p.fornecedores) {
        const FornecedorProduto *c = fornecedorCarregado(carregado, f.fpeforparcod);
        const QVariantList chave = {EmpresaAtual, p.procod, f.fpeforparcod};
        if (c) {
            ColunasGravadas g(false);
            g.coluna("fpetipo", f.fpetipo, c->fpetipo, f.fpetipo);
            g.coluna("fpecodproforn", f.fpecodproforn.trimmed(), c->fpecodproforn.trimmed(), textoOuNulo(f.fpecodproforn));
            g.coluna("fpemult", f.fpemult, c->fpemult, dec(f.fpemult));
            g.coluna("fpeqtmaster", f.fpeqtmaster, c->fpeqtmaster, f.fpeqtmaster);
            g.coluna("fpeprodes", f.fpeprodes.trimmed(), c->fpeprodes.trimmed(), textoOuNulo(f.fpeprodes), "coalesce(%1, fpeprodes)");
            // A product loaded or built without the supplier values carries none here, and the
            // stored ones are then left as they are.
            if (f.valores) {
                const ValoresFornecedor &v = *f.valores;
                const ValoresFornecedor a = c->valores.value_or(ValoresFornecedor());
                // If the loaded link had no values there is nothing to compare, so all ten columns
                // are written. The default-built `a` only gives the calls below something to refer
                // to.
                const bool todos = !c->valores;
                const auto valor = [&](const char *coluna, const std::optional<Decimal> &novo, const std::optional<Decimal> &antigo) {
                    if (todos || novo != antigo) g.definir(coluna, decOuNulo(novo));
                };
                const auto kind = [&](const char *coluna, const QString &novo, const QString &antigo) {
                    // Only the new letter is normalised; the loaded one is compared as it came. A
                    // stored "R" is therefore rewritten as "V" on the next save that carries
                    // values, even if the user changed nothing.
                    if (todos || tipo(novo) != antigo) g.definir(coluna, tipo(novo));
                };
                valor("fpefrete", v.fpefrete, a.fpefrete);
                kind("fpefretetipovalor", v.fpefretetipovalor, a.fpefretetipovalor);
                valor("fpeipi", v.fpeipi, a.fpeipi);
                kind("fpeipitipovalor", v.fpeipitipovalor, a.fpeipitipovalor);
                valor("fpest", v.fpest, a.fpest);
                kind("fpesttipovalor", v.fpesttipovalor, a.fpesttipovalor);
                valor("fpeoutrasdesp", v.fpeoutrasdesp, a.fpeoutrasdesp);
                kind("fpeoutrasdesptipovalor", v.fpeoutrasdesptipovalor, a.fpeoutrasdesptipovalor);
                valor("fpeoutrasdespforn", v.fpeoutrasdespforn, a.fpeoutrasdespforn);
                kind("fpeoutrasdespforntipovalor", v.fpeoutrasdespforntipovalor, a.fpeoutrasdespforntipovalor);
            }
            // a link another station took out meanwhile comes back whole
            if (g.atualizar("fpe", onde, chave) > 0 || ExisteRegistro(QStringLiteral("select 1 from fpe where ") + onde, chave))
                continue;
        }
        // Reached by a link that is new to the user or that has disappeared since loading. If a
        // row for the supplier exists after all, it is updated instead, and a blank supplier
        // description does not erase the stored one.
        ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpecodproforn, fpemult, fpeqtmaster, "
                                       "fpeprodes) values (:0, :1, :2, :3, :4, :5, :6, :7) on conflict (fpeforparcod, fpeempparcod, fpeprocod) "
                                       "do update set fpetipo = excluded.fpetipo, fpecodproforn = excluded.fpecodproforn, fpemult = excluded.fpemult, "
                                       "fpeqtmaster = excluded.fpeqtmaster, fpeprodes = coalesce(excluded.fpeprodes, fpe.fpeprodes)"),
                        {EmpresaAtual, p.procod, f.fpeforparcod, f.fpetipo, textoOuNulo(f.fpecodproforn), dec(f.fpemult), f.fpeqtmaster,
                         textoOuNulo(f.fpeprodes)});
        // The amounts are written by a separate update because they are optional: the insert does
        // not name their columns, so a link without values leaves whatever an existing row already
        // holds.
        if (!f.valores) continue;
        const ValoresFornecedor &v = *f.valores;
        ExecutarComando(QStringLiteral("update fpe set fpefrete = :0, fpefretetipovalor = :1, fpeipi = :2, fpeipitipovalor = :3, fpest = :4, "
                                       "fpesttipovalor = :5, fpeoutrasdesp = :6, fpeoutrasdesptipovalor = :7, fpeoutrasdespforn = :8, "
                                       "fpeoutrasdespforntipovalor = :9 where fpeempparcod = :10 and fpeprocod = :11 and fpeforparcod = :12"),
                        {decOuNulo(v.fpefrete), tipo(v.fpefretetipovalor), decOuNulo(v.fpeipi), tipo(v.fpeipitipovalor), decOuNulo(v.fpest),
                         tipo(v.fpesttipovalor), decOuNulo(v.fpeoutrasdesp), tipo(v.fpeoutrasdesptipovalor), decOuNulo(v.fpeoutrasdespforn),
                         tipo(v.fpeoutrasdespforntipovalor), EmpresaAtual, p.procod, f.fpeforparcod});
    }
}

// The principal links of the current company in every other company without a link for the
// product; the values and their kinds stay the other companies' to set.
void criarFornecedoresOutrasEmpresas(int procod)
{
    // Reads the links back from the table, so it has to run after gravarFpe. A company with a link
    // of any kind for this product is skipped, even if that link is not a principal one.
    ExecutarComando(QStringLiteral(
        "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) "
        "select m.empparcod, a.fpeprocod, a.fpeforparcod, a.fpetipo, a.fpemult, a.fpecodproforn "
        "from fpe a join emp m on m.empparcod <> a.fpeempparcod "
        "where a.fpeempparcod = :0 and a.fpeprocod = :1 and a.fpetipo = 'P' "
        "and not exists (select 1 from fpe x where x.fpeempparcod = m.empparcod and x.fpeprocod = a.fpeprocod) "
        "on conflict do nothing"),
        {EmpresaAtual, procod});
}

// Does not open a transaction itself; gravarUve and ExcluirEmbalagem call it inside theirs. A
// packaging in use throws before the delete, and in gravarUve that makes the whole save fail.
void excluirEmbalagemVerificada(int procod, int uvecod)
{
    ServicoProduto::VerificarExclusaoEmbalagem(procod, uvecod);
    ExecutarComando(QStringLiteral("delete from uve where uveprocod = :0 and uvecod = :1"), {procod, uvecod});
}

// Looks for the packaging in sales orders first and then in invoices, and reports the first one
// found. Product and packaging are matched together.
void verificarUsoEmbalagem(int procod, int uvecod)
{
    if (ExisteRegistro(QStringLiteral("select 1 from pvi where pviprocod = :0 and pviuvecod = :1 limit 1"), {procod, uvecod}))
        throw Excecao(QStringLiteral("Exclusão Rejeitada. Unidade de venda está sendo utilizada em \"Pedidos de Venda\"!"));
    if (ExisteRegistro(QStringLiteral("select 1 from nfi where nfiprocod = :0 and nfiuvecod = :1 limit 1"), {procod, uvecod}))
        throw Excecao(QStringLiteral("Exclusão Rejeitada. Unidade de venda está sendo utilizada em \"Notas Fiscais\"!"));
}

const EmbalagemProduto *embalagemCarregada(const Produto *carregado, int uvecod)
{
    // Packagings without a code yet are never looked up: several of them share code 0, and one
    // could be taken for another.
    if (carregado && uvecod > 0)
        for (const EmbalagemProduto &e : carregado->embalagens)
            if (e.uvecod == uvecod) return &e;
    return nullptr;
}

// The packagings. With the product as loaded, only the packagings the user took out go (one
// another station added meanwhile stays) and a kept one gets only the columns changed.
void gravarUve(Produto &p, const Produto *carregado)
{
    // Codes of the packagings that already exist and stay. New ones have no code yet and are left
    // out, so they cannot hide a removal.
    QList<int> mantidas;
    for (const auto &e : p.embalagens)
        if (e.uvecod > 0) mantidas << e.uvecod;
    QList<int> removidas;
    if (carregado) {
        for (const auto &e : carregado->embalagens)
            if (e.uvecod > 0 && !mantidas.contains(e.uvecod)) removidas << e.uvecod;
    } else {
        // Without a loaded copy the stored packagings are read instead, and those absent from the
        // product count as removed. The codes are collected first and deleted after the loop, so
        // the rows being read are not changed while the query is open.
        const auto atuais = AbrirConsulta(QStringLiteral("select uvecod from uve where uveprocod = :0"), p.procod);
        for (atuais->primeiro(); !atuais->eof(); atuais->proximo()) {
            const int c = atuais->valor(0).toInt();
            if (!mantidas.contains(c)) removidas << c;
        }
    }
    for (int c : removidas) excluirEmbalagemVerificada(p.procod, c);
    for (auto &e : p.embalagens) {
        const bool nova = e.uvecod <= 0;
        if (nova) {
            // The loop runs over references, so the new code stays in `p` and Salvar hands it back
            // to the caller. The next save then recognises the packaging as an existing one.
            e.uvecod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('uve_uvecod_seq')")));
            ExecutarComando(QStringLiteral("insert into uve (uvetipo, uvedes, uveun, uvemult, uvedivunit, uvecodbar, uvepesoliq, "
                                           "uvepesobruto, uvevolume, uvedispven, uvedispfv, uvedispentr, uvedispetiq, uvepermitirvendafracionada, "
                                           "uvelitro, uvealtura, uvelargura, uveprofundidade, uvepercdifpreco, uveprocod, uvecod) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19, :20)"),
                            {e.uvetipo, e.uvedes.trimmed(), textoOuNulo(e.uveun), dec(e.uvemult), dec(e.uvedivunit), textoOuNulo(e.uvecodbar),
                             dec(e.uvepesoliq), dec(e.uvepesobruto), dec(e.uvevolume), e.uvedispven, e.uvedispfv, e.uvedispentr,
                             e.uvedispetiq, e.uvepermitirvendafracionada, dec(e.uvelitro), dec(e.uvealtura), dec(e.uvelargura),
                             dec(e.uveprofundidade), dec(e.uvepercdifpreco), p.procod, e.uvecod});
            continue;
        }
        const EmbalagemProduto *c = embalagemCarregada(carregado, e.uvecod);
        // A packaging that has a code but is not in the loaded copy has no previous values to
        // compare, so `g` writes all its columns and this empty record only fills the argument.
        const EmbalagemProduto antes = c ? *c : EmbalagemProduto();
        const auto texto = [](const QString &t) { return t.trimmed(); };
        ColunasGravadas g(!c);
        g.coluna("uvetipo", e.uvetipo, antes.uvetipo, e.uvetipo);
        g.coluna("uvedes", texto(e.uvedes), texto(antes.uvedes), texto(e.uvedes));
        g.coluna("uveun", texto(e.uveun), texto(antes.uveun), textoOuNulo(e.uveun));
        g.coluna("uvemult", e.uvemult, antes.uvemult, dec(e.uvemult));
        g.coluna("uvedivunit", e.uvedivunit, antes.uvedivunit, dec(e.uvedivunit));
        g.coluna("uvecodbar", texto(e.uvecodbar), texto(antes.uvecodbar), textoOuNulo(e.uvecodbar));
        g.coluna("uvepesoliq", e.uvepesoliq, antes.uvepesoliq, dec(e.uvepesoliq));
        g.coluna("uvepesobruto", e.uvepesobruto, antes.uvepesobruto, dec(e.uvepesobruto));
        g.coluna("uvevolume", e.uvevolume, antes.uvevolume, dec(e.uvevolume));
        g.coluna("uvedispven", e.uvedispven, antes.uvedispven, e.uvedispven);
        g.coluna("uvedispfv", e.uvedispfv, antes.uvedispfv, e.uvedispfv);
        g.coluna("uvedispentr", e.uvedispentr, antes.uvedispentr, e.uvedispentr);
        g.coluna("uvedispetiq", e.uvedispetiq, antes.uvedispetiq, e.uvedispetiq);
        g.coluna("uvepermitirvendafracionada", e.uvepermitirvendafracionada, antes.uvepermitirvendafracionada, e.uvepermitirvendafracionada);
        g.coluna("uvelitro", e.uvelitro, antes.uvelitro, dec(e.uvelitro));
        g.coluna("uvealtura", e.uvealtura, antes.uvealtura, dec(e.uvealtura));
        g.coluna("uvelargura", e.uvelargura, antes.uvelargura, dec(e.uvelargura));
        g.coluna("uveprofundidade", e.uveprofundidade, antes.uveprofundidade, dec(e.uveprofundidade));
        g.coluna("uvepercdifpreco", e.uvepercdifpreco, antes.uvepercdifpreco, dec(e.uvepercdifpreco));
        g.atualizar("uve", QStringLiteral("uveprocod = :0 and uvecod = :1"), {p.procod, e.uvecod});
    }
}

// A row in every other company, copying the classification of the current company's row.
void criarEstoqueOutrasEmpresas(int procod)
{
    // Copies from the row as stored, so it must run after gravarEst and gravarEstCompleto, which
    // write the class, renasem and address columns read here. Quantities, costs, minimum stock and
    // order point are not copied, and companies that already have a row are not touched.
    ExecutarComando(QStringLiteral(
        "insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estforalinha, estgenero, estrenasem, "
        " estclassiffiscal, estendresumido, estenddeposito, estendrua, estendpredio, estendnivel, estendapto) "
        "select m.empparcod, a.estprocod, a.estappcod, a.estcecod, a.estdispven, a.estdispfv, a.estforalinha, a.estgenero, a.estrenasem, "
        " a.estclassiffiscal, a.estendresumido, a.estenddeposito, a.estendrua, a.estendpredio, a.estendnivel, a.estendapto "
        "from est a join emp m on m.empparcod <> a.estempparcod "
        "where a.estempparcod = :0 and a.estprocod = :1 "
        "and not exists (select 1 from est x where x.estempparcod = m.empparcod and x.estprocod = a.estprocod) "
        "on conflict (estempparcod, estprocod) do nothing"),
        {EmpresaAtual, procod});
}

// the packagings without a barcode are found through their partial index (uve_codbar_pendente),
// then joined to their product by its key
const QString kPreencherCodBar = QStringLiteral(
    "update uve set uvecodbar = f_gerar_codbar(%1, 'EAN13') from pro p "
    "where p.procod = uve.uveprocod and uve.ctid in (select u.ctid from uve u "
    " where coalesce(trim(u.uvecodbar), '') = '' %2 %3 for update of u skip locked)");

// Runs within the save, so the product's own packagings get their barcodes in the same commit and
// do not wait for the batch that covers the others.
void preencherCodBarProduto(int procod)
{
    // The key expression names the packaging "u", but in the outer update that row is called
    // "uve", hence the replacement: "u.uvecod" becomes "uve.uvecod". Inside the subquery the alias
    // "u" is still right, so the filter passed as %2 keeps it.
    ExecutarComando(kPreencherCodBar.arg(QString(kChaveCodBar).replace(QStringLiteral("u."), QStringLiteral("uve.")),
                                         QStringLiteral("and u.uveprocod = :0"), QString()),
                    procod);
}

} // namespace

namespace ServicoProduto {

// The text must arrive already trimmed, since only the stored side is trimmed in the query. No
// lock is taken here, so the answer holds up to the commit only if the caller has locked the text
// first, as validarUnicos does.
int ProdutoComDescricaoReduzida(const QString &reduzida, int procod)
{
    // the index's own condition stated, so that the index serves the lookup
    return ValorInteiro(SelecionarValor(QStringLiteral("select procod from pro where trim(prodesreduzida) = :0 "
                                                       "and nullif(trim(prodesreduzida), '') is not null and procod <> :1 limit 1"),
                                        {reduzida, procod}));
}

void VerificarReferencia(const Produto &p)
{
    const QString ref = p.proref.trimmed();
    // Returns quietly when there is no reference or when the settings do not demand unique ones,
    // so callers need not test this beforehand.
    if (ref.isEmpty() || conf("conf_nfe_cof_ref_prod") != QLatin1String("1") || conf("confpermitirrefduplicada") != QLatin1String("N"))
        return;
    // The stored reference is compared without trim, which works for rows written by gravarPro
    // because it trims the text before storing it.
    const QVariantList r =
        SelecionarValor(QStringLiteral("select procod, prodes from pro where procod <> :0 and proref = :1 limit 1"), {p.procod, ref}).toList();
    if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
        throw Excecao(QStringLiteral("A Referência: ") + ref + QStringLiteral(" já está sendo utilizada no produto: ") + ValorTexto(r.value(0)) +
                      QStringLiteral(" - ") + ValorTexto(r.value(1)));
}

void VerificarCodigoNovo(const Produto &p)
{
    // Only a new product with a typed code is checked. For a saved product the code would be found
    // on its own row, and code 0 is filled in later by novoCodigo.
    if (!p.novo || p.procod == 0) return;
    const QVariantList r = SelecionarValor(QStringLiteral("select procod, prodes from pro where procod = :0"), p.procod).toList();
    if (!r.isEmpty() && ValorInteiro(r.value(0)) > 0)
        throw Excecao(QStringLiteral("Este Código de produto já está sendo utilizado: '") + ValorTexto(r.value(1)) +
                      QStringLiteral("'\r\nCaso seja necessário este código pode ser deixado em branco para que o sistema "
                                     "preencha automaticamente."));
}

// Lists gaps up to the last number drawn from the sequence, highest first: with 6 as the last
// number and 3 and 5 unused, it returns 5, 3. Nothing is reserved by this; a listed code can be
// taken before the user saves, and the locked check in gravarPro decides.
QList<int> CodigosLivres(int limite)
{
    QList<int> codigos;
    const auto q = AbrirConsulta(QStringLiteral(
        "select s.n from generate_series(1, cast(coalesce((select last_value from seq_pro), 0) as integer)) as s(n) "
        "where not exists (select 1 from pro where procod = s.n) and not exists (select 1 from est e where e.estprocod = s.n) "
        "order by s.n desc limit :0"),
        limite);
    for (q->primeiro(); !q->eof(); q->proximo()) codigos << q->valor(0).toInt();
    return codigos;
}

// `carregado` is the product as it was when the user opened it, and may be null. `produto` is
// changed only if the save succeeds.
void Salvar(Produto &produto, const Produto *carregado)
{
    validarSemBanco(produto);
    // The work is done on a copy. If something throws midway, the caller's product keeps its blank
    // code and its packagings without codes, instead of numbers whose rows were rolled back.
    Produto p = produto;
    // a product the user loaded: only what was changed is written
    if (p.novo || (carregado && carregado->procod != p.procod)) carregado = nullptr;
    const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // A typed code is locked before the other uniqueness locks; gravarPro asks for it again at
        // no cost. A blank code has nothing to lock until novoCodigo draws one.
        if (p.novo && p.procod != 0) travar(TravaCodigo, QString::number(p.procod));
        validarUnicos(p);
        // the stock row as loaded counts only while the company has it
        const Produto *estCarregado =
            carregado && ExisteRegistro(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod = :1"), {EmpresaAtual, p.procod})
                ? carregado
                : nullptr;
        // Has to come first: for a new product this is where p.procod gets its value, and the
        // calls below store it in their rows.
        gravarPro(p, carregado);
        gravarCb(p, carregado);
        gravarEst(p, estCarregado);
        gravarFpe(p, carregado);
        gravarUve(p, carregado);
        // The details are present only when the caller supplied them. Without them the columns of
        // the full window are not touched.
        if (p.completo) {
            gravarProCompleto(p, carregado);
            gravarEstCompleto(p, estCarregado);
        }
        gravarDesagregacaoConversao(p);
        // Runs after the stock functions, because it copies the row they have just finished
        // writing.
        criarEstoqueOutrasEmpresas(p.procod);
        if (p.fornecedoresTodasEmpresas) criarFornecedoresOutrasEmpresas(p.procod);
        const bool codigosBarras = conf("confgerarcodbarauto") == QLatin1String("S");
        if (codigosBarras) preencherCodBarProduto(p.procod);
        // after the commit, in one transaction of their own: the others' pending barcodes (where
        // generated) and missing reduced descriptions, a batch at a time, so a save costs the
        // same however many wait. What they fill is refilled by the next save if lost, so their
        // commit does not wait for the disk
        TControleTransacao::AoConfirmar([codigosBarras] {
            TTransacaoAtomica t;
            // "set local" lasts only until this small transaction ends, so the connection returns
            // to normal commits afterwards.
            ExecutarComando(QStringLiteral("set local synchronous_commit = off"));
            // Either one or the other, because PreencherPendentes ends by calling
            // PreencherDescricoesReduzidas itself.
            if (codigosBarras)
                PreencherPendentes(LotePendentesPorGravacao);
            else
                PreencherDescricoesReduzidas(LotePendentesPorGravacao);
            t.confirmar();
        });
    });
    // From here on the product exists, so saving the same object again takes the update path
    // instead of inserting a second time.
    p.novo = false;
    // Carries back the product code and the new packaging codes. Barcodes and a reduced
    // description generated by SQL are only in the database; the caller sees them after loading
    // the product again.
    produto = p;
}

void Excluir(int procod)
{
    const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // Locks the product row until the end, so an edit or another deletion of the same product
        // waits for this one. With an unknown code nothing is locked, and the deletes below simply
        // find no product row.
        ExecutarComando(QStringLiteral("select procod from pro where procod = :0 for update"), procod);
        if (ExisteRegistro(QStringLiteral("select 1 from pci where pciprocod = :0 limit 1"), procod))
            throw Excecao(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"));
        if (ExisteRegistro(QStringLiteral("select 1 from nfi where nfiprocod = :0 limit 1"), procod))
            throw Excecao(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Notas Fiscais!"));
        if (ExisteRegistro(QStringLiteral("select 1 from pvi where pviprocod = :0 limit 1"), procod))
            throw Excecao(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!"));
        // Only the use of this product as an item of a basket blocks the deletion. If the product
        // is itself the basket, its composition is deleted below through cbicbprocod.
        if (ExisteRegistro(QStringLiteral("select 1 from cbi where cbiitemprocod = :0 limit 1"), procod))
            throw Excecao(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Cesta Básica!"));
        // Dependent rows go first and the product row last, so no row is left referring to a
        // missing product along the way. There is no filter by company: stock rows and supplier
        // links go in all of them, which also frees the code for codigoEmUso.
        for (const char *sql : {"delete from cbi where cbicbprocod = :0", "delete from cb where cbprocod = :0", "delete from uve where uveprocod = :0",
                                "delete from fpe where fpeprocod = :0", "delete from procorte where procorteprincprocod = :0",
                                "delete from proconvert where proconvertprocod = :0", "delete from lote where loteprocod = :0",
                                "delete from est where estprocod = :0", "delete from pro where procod = :0"})
            ExecutarComando(QString::fromLatin1(sql), procod);
    });
}

// Lets a caller learn, before trying, whether a packaging can be removed. It returns normally when
// it can and throws with the reason when it cannot.
void VerificarExclusaoEmbalagem(int procod, int uvecod) { verificarUsoEmbalagem(procod, uvecod); }

void ExcluirEmbalagem(int procod, int uvecod)
{
    const char dono = 0;
    // The check and the delete share one transaction; an exception from the check leaves the
    // packaging in place.
    TControleTransacao::Executar(&dono, [&] { excluirEmbalagemVerificada(procod, uvecod); });
}

// Fills pending barcodes of any product and then the missing reduced descriptions. A limit of 0 or
// less means no limit, and a positive one applies to each of the two steps separately. The result
// counts the barcodes only. The setting for automatic barcodes is not read here, so the caller
// decides whether to call it.
int PreencherPendentes(int limite)
{
    // the limit is a number written by the program, never typed
    const QString limitar = limite > 0 ? QStringLiteral("limit %1").arg(limite) : QString();
    // The product filter is left empty, so pending packagings of all products qualify. Rows locked
    // by another transaction are skipped, so two stations filling at once share the work instead
    // of waiting; a skipped packaging stays pending for a later call.
    const int n = ExecutarComando(
        kPreencherCodBar.arg(QString(kChaveCodBar).replace(QStringLiteral("u."), QStringLiteral("uve.")), QString(), limitar));
    PreencherDescricoesReduzidas(limite);
    return n;
}

// Returns the number of products filled. The batch form starts at a random code between 0 and the
// highest one and wraps round: with a limit of 3, a start at 50 and products 10, 20 and 60
// pending, it takes 60 from above the start and 10 and 20 from below it.
int PreencherDescricoesReduzidas(int limite)
{
    // Without a limit all pending products are read. Of those sharing a text, only the lowest code
    // gets it: if 10 and 25 both shorten to "Arroz Branco Tipo", 10 is filled and 25 stays null.
    // The grouping sits in an inner query because PostgreSQL does not accept "for update" together
    // with "group by".
    if (limite <= 0)
        return ExecutarComando(QStringLiteral(
            "update pro set prodesreduzida = trim(left(trim(prodes), 17)) where procod in (select q.procod from pro q where q.procod in ("
            " select min(p.procod) from pro p where p.prodesreduzida is null "
            " and not exists (select 1 from pro o where trim(o.prodesreduzida) = trim(left(trim(p.prodes), 17))) "
            " group by trim(left(trim(p.prodes), 17))) for update skip locked)"));
    // a batch: a window of the products without one, from a point drawn at random and going
    // round to the lowest codes, so those whose text another product already has are not all
    // read again at every save; of each text free in the window only its lowest code is
    // filled, the text looked up by its index. The limit is a number written by the program,
    // never typed.
    return ExecutarComando(QStringLiteral(
        "with inicio as (select cast(floor(random() * (select coalesce(max(procod), 0) + 1 from pro)) as integer) as c), "
        " janela as ((select p.procod, p.prodes from pro p where p.prodesreduzida is null and p.procod >= (select c from inicio) "
        "             order by p.procod limit %1) "
        "   union all (select p.procod, p.prodes from pro p where p.prodesreduzida is null and p.procod < (select c from inicio) "
        "             order by p.procod limit %1) limit %1), "
        " livres as (select distinct on (x.red) x.procod, x.red from (select j.procod, trim(left(trim(j.prodes), 17)) as red from janela j) x "
        "   where x.red <> '' and (select 1 from pro o where trim(o.prodesreduzida) = x.red and nullif(trim(o.prodesreduzida), '') is not null limit 1) is null order by x.red, x.procod) "
        "update pro set prodesreduzida = l.red from livres l "
        " where pro.procod = l.procod and pro.procod in (select q.procod from pro q join livres v on v.procod = q.procod "
        "   where q.prodesreduzida is null for update of q skip locked)").arg(limite));
}

} // namespace ServicoProduto
