/*
 * Describes the price table window, narrows its classification lookups by the codes typed above
 * them, and fills in the books when another window opens it. The definition leaves Seção,
 * Categoria and Subcategoria without SQL; the constructor then calls restringirClassificacao,
 * which gives each a provider that writes the query when it is asked for. Before printing,
 * ConferirAntesDeImprimir requires a book. AbrirJanelaImpressaoLivroPreco creates the window and
 * passes its list to DefinirLivros.
 */
#include "reports/windows/FormRelLivroPreco.h"

#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "reports/windows/ConstrucaoFiltros.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/LookupsVendas.h"
#include "reports/windows/TextosGerenciadorVendas.h"
#include "shell/DespachoRotinas.h"

#include <QLineEdit>

TDefinicaoJanelaRelatorio DefinicaoRelLivroPreco()
{
    using namespace ConstrucaoFiltros;
    using namespace LookupsVendas;
    TDefinicaoJanelaRelatorio d;
    d.classe = QStringLiteral("TFormRelLivroPreco");
    d.titulo = QStringLiteral("Impressão de Tabela de Preço");
    d.versao = QStringLiteral("v25.04.29.2");
    d.cabecalho = QStringLiteral("IMPRESSÃO DE TABELA DE PREÇO [v25.04.29.2]");
    d.chave = QStringLiteral("formrellivropreco");
    d.operacao = QStringLiteral("LIVRO_PRECO");
    // Takes the filter by value and returns a marked copy, so it can wrap a Lookup call inside the
    // list. P_LP is left unwrapped: DefinirLivros may put kTextoVarios there, which is no number.
    auto inteiro = [](TFiltroRelatorio f) {
        f.inteiro = true;
        return f;
    };
    TFiltroRelatorio estoque = Filtro(QStringLiteral("Estoque"), TTipoFiltro::Marcado, "P_ESTDISP", QStringLiteral("Imprimir produtos SEM ESTOQUE"));
    d.filtros = {
        Lookup(QStringLiteral("Livro"), "P_LP", LivroPreco(), true),
        inteiro(Lookup(QStringLiteral("Fornecedor"), "P_FORN", FornecedorLivro())),
        inteiro(Lookup(QStringLiteral("Departamento"), "P_DEPP", LookupsVendas::Departamento())),
        inteiro(Lookup(QStringLiteral("Seção"), "P_SECP", {})),
        inteiro(Lookup(QStringLiteral("Categoria"), "P_CAT", {})),
        inteiro(Lookup(QStringLiteral("Subcategoria"), "P_SCAT", {})),
        inteiro(Lookup(QStringLiteral("Família"), "P_FAM", Familia())),
        inteiro(Lookup(QStringLiteral("Marca"), "P_MARCA", Marca())),
        inteiro(Lookup(QStringLiteral("Aplicação"), "P_APP", Aplicacao())),
        estoque,
        Opcoes(QStringLiteral("Agrupamento"), "P_GRUPO",
               {QStringLiteral("Geral"), QStringLiteral("Departamento"), QStringLiteral("Seção"), QStringLiteral("Categoria"),
                QStringLiteral("Subcategoria"), QStringLiteral("Fornecedor"), QStringLiteral("Marca")}),
        Opcoes(QStringLiteral("Código/Referência do Produto"), "P_CODREF", {QStringLiteral("Código"), QStringLiteral("Referência")}),
        Opcoes(QStringLiteral("Produto em Promoção"), "P_PROPROM",
               {QStringLiteral("Todos"), QStringLiteral("Somente com Promoção"), QStringLiteral("Somente sem Promoção")}),
    };
    return d;
}

namespace {

// " and <coluna> = <código>" when the code is above 0 (a whole number, never typed text).
QString condicao(const char *coluna, int codigo)
{
    // The leading " and " lets conditions be chained after an existing where clause: secpdeppcod
    // with code 3 gives " and secpdeppcod = 3", while code 0 gives an empty string and so no
    // restriction.
    return codigo > 0 ? QStringLiteral(" and ") + QString::fromLatin1(coluna) + QStringLiteral(" = ") + QString::number(codigo) : QString();
}

} // namespace

TFormRelLivroPreco::TFormRelLivroPreco(QWidget *pai) : TFormRelatorioParametros(DefinicaoRelLivroPreco(), pai)
{
    setObjectName(QStringLiteral("TFormRelLivroPreco"));
    restringirClassificacao();
}

// Needs the lookups to exist already, so it runs after the base constructor.
void TFormRelLivroPreco::restringirClassificacao()
{
    // Each provider keeps a copy of this function and calls it when a query is asked for, so the
    // codes used are those in the window at that moment, not those at construction. A control that
    // is not a line edit counts as 0.
    auto codigo = [this](const char *parametro) {
        auto *e = qobject_cast<QLineEdit *>(ControleFiltro(IndiceFiltro(QString::fromLatin1(parametro))));
        return e ? InteiroOuZero(e->text()) : 0;
    };
    LookupFiltro(IndiceFiltro(QStringLiteral("P_SECP")))->ProvedorSQL = [codigo](QWidget *, int tipo, QString &sql) {
        // Uses secpdeppcod and not deppcod because the description query reads secp alone, without
        // joining depp.
        const QString c = condicao("secpdeppcod", codigo("P_DEPP"));
        if (tipo == slDescricao) sql = QStringLiteral("select secpdes from secp where secpcod = :0") + c;
        else if (tipo == slLista)
            sql = QStringLiteral("select secpcod as Código, secpdes as Descrição, deppcod as Cod_Dep, deppdes as Des_Dep from secp "
                                 "join depp on deppcod = secpdeppcod where secpdes like :0") + c + QStringLiteral(" order by secpdes");
    };
    // The joins up to depp serve both queries: they supply the columns the conditions name. With
    // department 3 and no section, the added text is " and deppcod = 3", so a blank section still
    // leaves the department in force. Being inner joins, they also drop a category whose section
    // or department row does not exist.
    LookupFiltro(IndiceFiltro(QStringLiteral("P_CAT")))->ProvedorSQL = [codigo](QWidget *, int tipo, QString &sql) {
        const QString c = condicao("deppcod", codigo("P_DEPP")) + condicao("secpcod", codigo("P_SECP"));
        const QString de = QStringLiteral(" from cat join secp on secpcod = catsecpcod join depp on deppcod = secpdeppcod");
        if (tipo == slDescricao) sql = QStringLiteral("select catdes") + de + QStringLiteral(" where catcod = :0") + c;
        else if (tipo == slLista)
            sql = QStringLiteral("select catcod as Código, catdes as Descrição, deppcod as Cod_Dep, deppdes as Des_Dep, secpcod as Cod_Sec, "
                                 "secpdes as Des_Sec") + de + QStringLiteral(" where catdes like :0") + c + QStringLiteral(" order by catdes");
    };
    LookupFiltro(IndiceFiltro(QStringLiteral("P_SCAT")))->ProvedorSQL = [codigo](QWidget *, int tipo, QString &sql) {
        // Each filled level adds its own condition: department 1, section 2 and category 5 give "
        // and deppcod = 1 and secpcod = 2 and catcod = 5". In the list query this text has to come
        // before the order by.
        const QString c = condicao("deppcod", codigo("P_DEPP")) + condicao("secpcod", codigo("P_SECP")) + condicao("catcod", codigo("P_CAT"));
        const QString de = QStringLiteral(" from scat join cat on catcod = scatcatcod join secp on secpcod = catsecpcod join depp on deppcod = secpdeppcod");
        if (tipo == slDescricao) sql = QStringLiteral("select scatdes") + de + QStringLiteral(" where scatcod = :0") + c;
        else if (tipo == slLista)
            sql = QStringLiteral("select scatcod as Código, scatdes as Descrição, deppcod as Cod_Dep, deppdes as Des_Dep, secpcod as Cod_Sec, "
                                 "secpdes as Des_Sec, catcod as Cod_Cat, catdes as Des_Cat") + de + QStringLiteral(" where scatdes like :0") + c +
                  QStringLiteral(" order by scatdes");
    };
}

bool TFormRelLivroPreco::ConferirAntesDeImprimir()
{
    auto *livro = qobject_cast<QLineEdit *>(ControleFiltro(IndiceFiltro(QStringLiteral("P_LP"))));
    // Tests for any text rather than a number, so that several books, shown as kTextoVarios, pass
    // as well; blanks alone do not.
    if (!livro->text().trimmed().isEmpty()) return true;
    MostrarMensagem(QStringLiteral("Selecione um livro"), tmInformacao);
    livro->setFocus();
    return false;
}

QString TFormRelLivroPreco::TextoImpressao() const { return TextoParesEspacados(Parametros()); }

// Books "4" and "9" show kTextoVarios with "4,9" as the description; "4" alone shows the code and
// is looked up; an empty list clears both fields.
void TFormRelLivroPreco::DefinirLivros(const QStringList &livros)
{
    const int i = IndiceFiltro(QStringLiteral("P_LP"));
    auto *codigo = qobject_cast<QLineEdit *>(ControleFiltro(i));
    auto *descricao = qobject_cast<QLineEdit *>(DescricaoFiltro(i));
    // Holds back the code edit's signals until the function returns, so nothing connected to them
    // reacts while code and description are only half filled.
    const QSignalBlocker bloqueio(codigo);
    if (livros.size() > 1) {
        codigo->setText(kTextoVarios);
        if (descricao) descricao->setText(livros.join(u','));
    } else {
        // value(0) gives an empty string for an empty list, where indexing would be out of range.
        // The old description is cleared first, so it cannot remain beside a new code or a blank
        // one.
        codigo->setText(livros.value(0));
        if (descricao) descricao->clear();
        if (!codigo->text().isEmpty() && LookupFiltro(i)) LookupFiltro(i)->Pesquisar(codigo);
    }
}

void AbrirJanelaImpressaoLivroPreco(const QStringList &livros)
{
    // the books go into a window made now; one already open is only brought to the front
    AbrirFormulario(QStringLiteral("TFormRelLivroPreco"), []() -> QWidget * { return new TFormRelLivroPreco; },
                    [livros](QWidget *w) {
                        // The list was captured by copy, so this function does not depend on the
                        // caller's list still existing. The cast leaves a window of another class
                        // untouched.
                        if (auto *janela = qobject_cast<TFormRelLivroPreco *>(w)) janela->DefinirLivros(livros);
                    });
}
