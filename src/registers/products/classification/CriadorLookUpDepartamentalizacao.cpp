/*
 * Ties the code edits, descriptions and search buttons of four nested levels to one lookup each,
 * with this object supplying the SQL for all of them. When a lookup needs a query, FornecerSQL
 * finds the level by its code edit and narrows the query by the codes filled above it. When a
 * search button picks a row, PreencherPai climbs from the chosen code to its ancestors and Limpar
 * empties the levels below. All of it works on m_niveis, whose index is also the index into the
 * SQL tables, so the three must stay in the same order.
 */
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/CriadorLookup.h"
#include "framework/input/VinculoCampo.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

// The pieces of one level's queries, joined as text. The order clause is kept apart because the
// restrictions must land between the where and the order by.
struct SQLNivel {
    const char *descrever;
    const char *listar;
    const char *ordem;
    // the restriction by each upper level, in the order they are bound
    std::array<const char *, 3> restricoes;
};

// Indexed by level, with restricoes[i] naming the column that holds the code of level i, and
// nullptr from the level itself downwards. The describing queries of the two lowest levels join up
// to depp only so that those restrictions have their columns; a section carries its department in
// secpdeppcod and needs no join to be described.
const SQLNivel kSQLNiveis[4] = {
    {"select deppdes from depp where deppcod=:0", "select deppcod as Codigo, deppdes as Descrição from depp where deppdes like :0",
     " order by deppdes", {nullptr, nullptr, nullptr}},
    {"select secpdes from secp where secpcod=:0",
     "select secpcod as Codigo, secpdes as Descricao, deppcod as Cod_Dep, deppdes as Des_Dep from secp "
     "join depp on deppcod = secpdeppcod where (secpdes like :0)",
     " order by secpdes", {" and secpdeppcod = :%1", nullptr, nullptr}},
    {"select catdes from cat join secp on secpcod = catsecpcod join depp on deppcod = secpdeppcod where catcod = :0",
     "select catcod as Código, catdes as Descricao, secpcod as Cod_Sec, secpdes as Des_Sec, deppcod as Cod_Dep, deppdes as Des_Dep "
     "from cat join secp on secpcod = catsecpcod join depp on deppcod = secpdeppcod where (catdes like :0)",
     " order by catdes", {" and deppcod = :%1", " and secpcod = :%1", nullptr}},
    {"select scatdes from scat join cat on catcod = scatcatcod join secp on secpcod = catsecpcod join depp on deppcod = secpdeppcod "
     "where scatcod=:0",
     "select scatcod as Codigo, scatdes as Descricao, catcod as Cod_Cat, catdes as Des_Cat, secpcod as Cod_Sec, secpdes as Des_Sec, "
     "deppcod as Cod_Dep, deppdes as Des_Dep from scat join cat on catcod = scatcatcod join secp on secpcod = catsecpcod "
     "join depp on deppcod = secpdeppcod where scatdes like :0",
     " order by scatdes", {" and deppcod = :%1", " and secpcod = :%1", " and catcod = :%1"}},
};

// The parent of a level from the child's code: code and description.
const char *const kSQLPai[4] = {
    nullptr,
    "select deppcod,deppdes from depp join secp on secpdeppcod = deppcod where secpcod =:0 ",
    "select secpcod,secpdes from secp join cat on catsecpcod = secpcod where catcod =:0 ",
    "select catcod,catdes from cat join scat on scatcatcod = catcod where scatcod =:0 ",
};

} // namespace

TCriadorLookUpDepartamentalizacao::TCriadorLookUpDepartamentalizacao(QLineEdit *codDep, QLineEdit *desDep, QAbstractButton *botaoDep,
                                                                     QLineEdit *codSec, QLineEdit *desSec, QAbstractButton *botaoSec,
                                                                     QLineEdit *codCat, QLineEdit *desCat, QAbstractButton *botaoCat,
                                                                     QLineEdit *codSCat, QLineEdit *desSCat, QAbstractButton *botaoSCat,
                                                                     QObject *dono)
    : QObject(dono)
{
    // Filled in the order of the enum, since every method reaches a level by its number.
    m_niveis = {NivelControles{codDep, desDep, botaoDep}, NivelControles{codSec, desSec, botaoSec},
                NivelControles{codCat, desCat, botaoCat}, NivelControles{codSCat, desSCat, botaoSCat}};
    // the buttons get their handlers first, so the binders leave them alone
    const std::array<void (TCriadorLookUpDepartamentalizacao::*)(), 4> pesquisas = {
        &TCriadorLookUpDepartamentalizacao::PesquisarDepartamento, &TCriadorLookUpDepartamentalizacao::PesquisarSecao,
        &TCriadorLookUpDepartamentalizacao::PesquisarCategoria, &TCriadorLookUpDepartamentalizacao::PesquisarSubCategoria};
    // Index i picks both the button and its search method, so pesquisas follows the enum as well.
    // A level without a button is skipped.
    for (int i = 0; i < 4; ++i)
        if (m_niveis[i].botao) connect(m_niveis[i].botao, &QAbstractButton::clicked, this, pesquisas[i]);
    // The four lookups share one provider, which tells them apart by the control it is given.
    // FornecerSQL uses the level's lookup pointer, which is set only when Create returns.
    for (auto &n : m_niveis)
        n.lookup = TCriadorLookup::Create(n.codigo, {n.descricao}, n.botao,
                                          [this](QWidget *c, int tipo, QString &sql) { FornecerSQL(c, tipo, sql); });
}

void TCriadorLookUpDepartamentalizacao::FornecerSQL(QWidget *controle, int tipo, QString &sql)
{
    int nivel = -1;
    for (int i = 0; i < 4; ++i)
        if (m_niveis[i].codigo == controle) nivel = i;
    if (nivel < 0) {
        // A control that is none of the four code edits gets an empty query.
        sql.clear();
        return;
    }
    const SQLNivel &s = kSQLNiveis[nivel];
    // the upper levels' codes restrict the level; they travel as parameters after ":0"
    QString restricao;
    QVariantList parametros;
    for (int acima = 0; acima < nivel; ++acima) {
        // An upper level left blank adds no restriction, so with nothing filled above the whole
        // level is listed.
        const QString codigo = LerCodigo(Nivel(acima));
        if (codigo.isEmpty() || !s.restricoes[acima]) continue;
        bool ok = false;
        const int valor = codigo.toInt(&ok);
        parametros << (ok ? valor : -1);   // a code that is no number matches nothing
        // The size is read after the append, so the first extra value is :1. For a sub-category
        // with department 3, no section and category 12, the parameters are {3, 12} and the text
        // is " and deppcod = :1 and catcod = :2": blank levels leave no gap in the numbering.
        restricao += QString::fromLatin1(s.restricoes[acima]).arg(parametros.size());
    }
    // Replaced on every call, even by an empty list, so that values from an earlier search never
    // meet a query numbered differently.
    m_niveis[nivel].lookup->ParametrosAdicionais = parametros;
    // Describing takes no order clause. For a kind other than these two, sql stays as it came in.
    if (tipo == slDescricao) sql = QString::fromUtf8(s.descrever) + restricao;
    else if (tipo == slLista) sql = QString::fromUtf8(s.listar) + restricao + QString::fromUtf8(s.ordem);
}

QString TCriadorLookUpDepartamentalizacao::LerCodigo(Nivel n) const
{
    // A level without a code edit reads as empty, which makes it restrict nothing and stops the
    // climb in PreencherPai.
    const QLineEdit *c = m_niveis[n].codigo;
    return c ? c->text().trimmed() : QString();
}

void TCriadorLookUpDepartamentalizacao::EscreverCodigo(Nivel n, const QString &codigo)
{
    QLineEdit *c = m_niveis[n].codigo;
    if (!c) return;
    // A bound edit is written through its field, so the record holds the new code and not just the
    // screen; the binding then loads it back. An empty code becomes a null value rather than 0.
    if (TVinculoCampo *v = VinculoDoControle(c); v && v->campo()) {
        TCampo *campo = v->campo();
        if (codigo.isEmpty()) campo->definirValor(QVariant());
        else campo->definirValor(codigo.toInt());
        v->carregar();
        return;
    }
    c->setText(codigo);
}

bool TCriadorLookUpDepartamentalizacao::podePreencher(Nivel filho) const
{
    // Without a code there is no parent to look up. A bound level also needs its data set in edit
    // mode, because filling the parent writes to fields; an unbound one has no such condition.
    if (LerCodigo(filho).isEmpty()) return false;
    if (TVinculoCampo *v = VinculoDoControle(m_niveis[filho].codigo); v && v->campo())
        return v->campo()->dataSet() && v->campo()->dataSet()->editando();
    return true;
}

void TCriadorLookUpDepartamentalizacao::PreencherPai(Nivel filho)
{
    // Each turn reads the code that the turn before has written, so the climb must go from child
    // to parent. From a sub-category, n=3 fills the category, n=2 the section and n=1 the
    // department; entry 0 of kSQLPai is never used.
    for (int n = filho; n > Departamento; --n) {
        if (!podePreencher(Nivel(n))) return;
        bool ok = false;
        const int codigo = LerCodigo(Nivel(n)).toInt(&ok);
        const QVariantList pai = ok ? SelecionarValor(QString::fromUtf8(kSQLPai[n]), codigo).toList() : QVariantList();
        // No row, or a parent code of 0, counts as no parent: that level is blanked together with
        // its description, and the next turn ends the climb on the empty code.
        const QString codPai = pai.isEmpty() || ValorInteiro(pai.value(0)) == 0 ? QString() : ValorTexto(pai.value(0));
        EscreverCodigo(Nivel(n - 1), codPai);
        if (QLineEdit *d = m_niveis[n - 1].descricao) d->setText(codPai.isEmpty() ? QString() : ValorTexto(pai.value(1)));
    }
}

void TCriadorLookUpDepartamentalizacao::Limpar(Nivel n)
{
    // Runs down to the sub-category, because a lower code kept under a changed upper one could
    // belong to another branch.
    for (int i = n; i <= SubCategoria; ++i) {
        EscreverCodigo(Nivel(i), QString());
        if (QLineEdit *d = m_niveis[i].descricao) d->clear();
    }
}

void TCriadorLookUpDepartamentalizacao::PesquisarDepartamento()
{
    // Pesquisar returning false leaves all levels as they were. There is nothing above a
    // department, so only the lower three are cleared.
    if (m_niveis[Departamento].lookup->Pesquisar(m_niveis[Departamento].botao)) Limpar(Secao);
}

void TCriadorLookUpDepartamentalizacao::PesquisarSecao()
{
    if (!m_niveis[Secao].lookup->Pesquisar(m_niveis[Secao].botao)) return;
    // The list may have been opened with no department filled, so the department is taken from the
    // chosen section.
    PreencherPai(Secao);
    Limpar(Categoria);
}

void TCriadorLookUpDepartamentalizacao::PesquisarCategoria()
{
    if (!m_niveis[Categoria].lookup->Pesquisar(m_niveis[Categoria].botao)) return;
    // Fills the section first and then, from that section, the department.
    PreencherPai(Categoria);
    Limpar(SubCategoria);
}

void TCriadorLookUpDepartamentalizacao::PesquisarSubCategoria()
{
    // The lowest level has nothing below it to clear, so only its ancestors are filled.
    if (m_niveis[SubCategoria].lookup->Pesquisar(m_niveis[SubCategoria].botao)) PreencherPai(SubCategoria);
}
