/*
 * Describes the register of category managers as data and adjusts the generic register form to it.
 * The definition carries the SQL, keys, entry fields and uniqueness rule; the form's constructor
 * hands it to the base class and then installs ModeloGCE. The company has no entry field, so the
 * model writes it into each new record, while the definition puts the same session code into its
 * search and its uniqueness check.
 */
#include "commercial/restrictions/FormGCE.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/data/DataSet.h"
#include "framework/session/Sessao.h"


namespace {
// The three columns fill EditCatDes, EditSecPDes and EditDepPDes in that order, so the select and
// the field list in the definition must change together.
const QString kDescricaoCategoria = QStringLiteral(
    "select c.catdes, s.secpdes, d.deppdes from cat c join secp s on s.secpcod = c.catsecpcod join depp d on d.deppcod = s.secpdeppcod "
    "where c.catcod = :0");
// Inner joins: a category whose section or department is not found does not appear in the list.
const QString kListaCategorias = QStringLiteral(
    "select c.catcod as codigo, c.catdes as descricao, s.secpdes as secao, d.deppdes as departamento from cat c "
    "join secp s on s.secpcod = c.catsecpcod join depp d on d.deppcod = s.secpdeppcod where c.catdes like :0 order by c.catdes");
} // namespace

// Built anew at each call, so the company in the SQL is the one current when the form is created,
// and does not follow a later change of EmpresaAtual.
TDefinicaoCadastro DefinicaoGerentesCategorias()
{
    const QString empresa = QString::number(EmpresaAtual);   // the session's own code, never typed
    // The company goes into the SQL as text because :0 is taken by the searched name or the
    // category code. The uniqueness query looks at company and category and ignores the manager:
    // if category 12 already has manager 5, including it with manager 7 finds that row and gives
    // the message. Sales days and margin are not marked as required, unlike the manager and the
    // category.
    return {.objeto = QStringLiteral("FormGCE"),
            .legenda = QStringLiteral("Manutenção de Gerentes de Categorias"),
            .titulo = QStringLiteral("GERENTES DE CATEGORIAS"),
            .chaveMenu = QStringLiteral("formgce"),
            .tabela = QStringLiteral("gce"),
            // the order of the search's first columns, which reopen the register
            .chaves = {QStringLiteral("gcefunparcod"), QStringLiteral("gcecatcod"), QStringLiteral("gceempparcod")},
            .campoDescricao = QStringLiteral("gcefunparcod"),
            .textoEntidade = QStringLiteral("o Gerente de Categoria"),
            .sqlBusca = QStringLiteral("select g.gcefunparcod, g.gcecatcod as \"Cod_Categoria\", g.gceempparcod as \"Empresa\", p.pardes as \"Nome\", "
                                       "c.catdes as \"Categoria\", d.deppdes as \"Departamento\", s.secpdes as \"Secao\", g.gceddvcat as \"Dias_de_Venda\", "
                                       "g.gcemgprevcat as \"Margem_Prevista\" from gce g join par p on p.parcod = g.gcefunparcod "
                                       "join cat c on c.catcod = g.gcecatcod join secp s on s.secpcod = c.catsecpcod "
                                       "join depp d on d.deppcod = s.secpdeppcod where g.gceempparcod = ")
                       + empresa + QStringLiteral(" and p.pardes like :0 order by p.pardes"),
            .campoFocoBusca = QStringLiteral("gceddvcat"),
            .tituloListagem = QStringLiteral("Gerentes de Categorias"),
            .sqlListagem = QStringLiteral("select gcefunparcod,pardes from gce,par where gcefunparcod=parcod order by pardes"),
            .entradas = {{.controle = QStringLiteral("DBEditFun"),
                          .rotulo = QStringLiteral("Gerente"),
                          .campo = QStringLiteral("gcefunparcod"),
                          .tipo = TipoEntrada::Codigo,
                          .tamanho = 9,
                          .obrigatorio = true,
                          .lookup = {.botao = QStringLiteral("bbFun"),
                                     .dica = QStringLiteral("Listagem de Funcionários"),
                                     .descricoes = {QStringLiteral("EditGCEDes")},
                                     .sqlDescricao = QStringLiteral("select pardes from par,fun where parcod = funparcod and funparcod = :0"),
                                     .sqlLista = QStringLiteral("select funparcod,pardes as Descrição,parcnpjcpf as CPF from fun,par where "
                                                                "(funparcod=parcod) and (pardes like :0) order by pardes")}},
                         {.controle = QStringLiteral("DBEditCat"),
                          .rotulo = QStringLiteral("Categoria"),
                          .campo = QStringLiteral("gcecatcod"),
                          .tipo = TipoEntrada::Codigo,
                          .tamanho = 4,
                          .obrigatorio = true,
                          .lookup = {.botao = QStringLiteral("bbCat"),
                                     .dica = QStringLiteral("Listagem de Categorias"),
                                     .descricoes = {QStringLiteral("EditCatDes"), QStringLiteral("EditSecPDes"), QStringLiteral("EditDepPDes")},
                                     .sqlDescricao = kDescricaoCategoria,
                                     .sqlLista = kListaCategorias}},
                         {.controle = QStringLiteral("DBEditDdv"),
                          .rotulo = QStringLiteral("Dias de Venda"),
                          .campo = QStringLiteral("gceddvcat"),
                          .tipo = TipoEntrada::Numero,
                          .tamanho = 4},
                         {.controle = QStringLiteral("DBEditMargem"),
                          .rotulo = QStringLiteral("Margem Prevista"),
                          .campo = QStringLiteral("gcemgprevcat"),
                          .tipo = TipoEntrada::Decimal,
                          .tamanho = 12}},
            .unicidades = {{.campo = QStringLiteral("gcecatcod"),
                            .sql = QStringLiteral("select * from gce where gceempparcod=") + empresa + QStringLiteral(" and gcecatcod=:0"),
                            .mensagem = kMensagemCategoriaComGerente,
                            .somenteInclusao = true}}};
}

void ModeloGCE::AoNovoRegistro(TDataSet &ds)
{
    ModeloCadastroSimples::AoNovoRegistro(ds);
    // Part of the key with no control on the form: without this line a new record would have no
    // company from here, and the search, which filters by company, could not find it. It comes
    // after the base method, so this value is the one that stands.
    ds.campo(QStringLiteral("gceempparcod")).definirValor(EmpresaAtual);
}

TFormGCE::TFormGCE(QWidget *pai) : TFormCadastroSimples(DefinicaoGerentesCategorias(), pai)
{
    // Puts ModeloGCE in place of the plain model; its overrides for the new record and for the key
    // take effect through this call.
    DefinirModeloCadastro<ModeloGCE>();
    // The control is looked up by the name given in the definition; if that name changes, the test
    // fails quietly and the tooltip is simply not set.
    if (QWidget *w = controle(QStringLiteral("DBEditDdv"))) w->setToolTip(QStringLiteral("Giro da Categoria de Produtos"));
    MostrarBotaoBarra(this, QStringLiteral("tbExcluir"), false);   // no delete in this register
}
