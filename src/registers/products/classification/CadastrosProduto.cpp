/*
 * Describes ten small product registers as data and registers a window for each. Every Definicao
 * function returns a TDefinicaoCadastro with the table, key, queries, entries and deletion
 * refusals, and TFormCadastroSimples is built from it, so a register has no window class of its
 * own. Department, section, category and subcategory form a chain in which each row stores only
 * the code of its direct parent; the levels above are reached by joins. RegistrarCadastrosProduto
 * ties each definition to its menu key.
 */
#include "registers/products/classification/CadastrosProduto.h"

#include "registers/parties/simple/FormCadastroSimples.h"
#include "shell/RegistroRotinas.h"

namespace {

// A register whose key is typed (units): no sequence draws it.
class ModeloCodigoDigitado : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    // Empty on purpose: the key is what the user typed in the entry bound to uncod, and a
    // generated one would replace it.
    void GerarChave() override {}
};

// Leaves campo unset, so the result is not bound to a column yet; pass it through comCampo, as
// every use in this file does.
TEntradaCadastro descricao(int tamanho, const char *controle = "DBEditDescricao")
{
    return {.controle = controle, .rotulo = "Descrição", .tamanho = tamanho, .obrigatorio = true};
}

// Works on its own copy of the entry and returns it, so calls can be nested:
// comCampo(descricao(40), "famdes") gives a mandatory entry of size 40 bound to famdes.
TEntradaCadastro comCampo(TEntradaCadastro e, const char *campo)
{
    e.campo = QString::fromLatin1(campo);
    return e;
}

// In these three queries :0 is the code typed in the entry, and the columns come in the same order
// as the names in the lookup's descricoes. Here one column goes with the single
// EditDepartamentoDes.
const QString kSelDepartamento = QStringLiteral("select deppdes from depp where deppcod = :0");
// secpdes goes with EditSecaoDes and deppdes with EditDepartamentoDes; a column added or moved
// here needs the same change in DefinicaoCategoria.
const QString kSelSecao = QStringLiteral("select secpdes, deppdes from secp join depp on deppcod = secpdeppcod where secpcod = :0");
// Order is category, department, section, as in the descricoes of DefinicaoSubCategoria. The test
// on catcod sits in the join condition, which for an inner join filters just as a where would.
const QString kSelCategoria = QStringLiteral(
    "select catdes, deppdes as Departamento, secpdes as Secao from cat join secp on catsecpcod = secpcod "
    "join depp on secpdeppcod = deppcod and catcod = :0");

} // namespace

// The one register here without a sequencia: uncod is both the key in chaves and the first entry,
// with size 2. The duplicate check on the description carries somenteInclusao, so it is meant for
// new units, while the one on the code is not limited that way.
TDefinicaoCadastro DefinicaoUnidade()
{
    // Designated initializers must follow the order in which TDefinicaoCadastro declares its
    // members, or the code won't compile; a member left out keeps its default. In recusasExclusao
    // each query looks for a row that still uses the key :0, paired with the message for the
    // refusal. One row is enough to refuse, hence limit 1.
    return {.objeto = "FormUnidade",
            .legenda = "Manutenção de Unidades",
            .titulo = "UNIDADE",
            .chaveMenu = "formunidade",
            .tabela = "unidade",
            .chaves = {"uncod"},
            .campoDescricao = "undes",
            .textoEntidade = "Unidade",
            .sqlBusca = "select uncod,undes from unidade where undes like :0 order by undes",
            .campoFocoBusca = "uncod",
            .tituloListagem = "Unidades de Embalagem",
            .sqlListagem = "select uncod,undes from unidade order by undes",
            .entradas = {{.controle = "DBEditSigla", .rotulo = "Sigla", .campo = "uncod", .tamanho = 2, .obrigatorio = true},
                         comCampo(descricao(40), "undes")},
            .recusasExclusao = {{"select uveun from uve where uveun = :0 limit 1",
                                 "Exclusão Rejeitada. Unidade está sendo utilizada em Embalagem de Produto!"}},
            .unicidades = {{"uncod", "select uncod from unidade where uncod = :0", "A unidade %1 já está cadastrada."},
                           {.campo = "undes",
                            .sql = "select uncod from unidade where undes = :0",
                            .mensagem = "Já existe uma unidade com a descrição %1",
                            .somenteInclusao = true}}};
}

// The plainest form of a register, and a good model for a new one: a key from a sequence, one
// description entry and one refusal. The mixed case in Famcod and famcod is harmless, since
// unquoted SQL column names ignore case.
TDefinicaoCadastro DefinicaoFamilia()
{
    return {.objeto = "FormFam",
            .legenda = "Família de Aplicações de Produtos",
            .titulo = "FAMÍLIA DO PRODUTO",
            .chaveMenu = "formfam",
            .tabela = "fam",
            .chaves = {"famcod"},
            .sequencia = "seq_fam",
            .campoDescricao = "famdes",
            .textoEntidade = "a Família",
            .sqlBusca = "select Famcod, Famdes from Fam where Famdes like :0 order by Famdes",
            .tituloListagem = "Famílias",
            .sqlListagem = "select Famcod,Famdes from Fam order by Famdes",
            .entradas = {comCampo(descricao(40), "famdes")},
            .recusasExclusao = {{"select profamcod from pro where profamcod= :0 limit 1",
                                 "Exclusão Rejeitada. Família está sendo utilizada em Produto!"}}};
}

// Search and listing differ here. The search uses left joins, so a brand without products comes
// with a null estforalinha and is kept; the listing uses inner joins and drops it. The deletion
// refusal reads pro alone, so a brand whose products are all out of line is still refused although
// neither query shows it.
TDefinicaoCadastro DefinicaoMarca()
{
    // DISTINCT is needed because the joins give one row per product: a brand with three products
    // in line would otherwise appear three times. The parentheses around the OR matter as well.
    // AND binds tighter, so without them the description filter would apply only to the null case,
    // and every brand in line would come back whatever was searched.
    return {.objeto = "FormMarcas",
            .legenda = "Manutenção de Marcas",
            .titulo = "MARCAS",
            .chaveMenu = "formmarca",
            .tabela = "marcas",
            .chaves = {"marcascod"},
            .sequencia = "seq_marcas",
            .campoDescricao = "marcasdes",
            .textoEntidade = "a Marca",
            // brands with a product still in line, or with none
            .sqlBusca = "select DISTINCT marcascod,marcasdes as Descrição from marcas left join pro on marcascod = promarcascod "
                        "left join est on estprocod = procod WHERE (estforalinha = 'N' OR estforalinha IS NULL) and marcasdes like :0 "
                        "order by marcasdes",
            .tituloListagem = "Marcas",
            .sqlListagem = "select DISTINCT promarcascod,marcasdes from marcas join pro on marcascod = promarcascod join est on "
                           "estprocod = procod where estforalinha = 'N' order by marcasdes",
            .entradas = {comCampo(descricao(40), "marcasdes")},
            .recusasExclusao = {{"select procod from pro where promarcascod=:0 limit 1",
                                 "Exclusão Rejeitada. Marca está sendo utilizada em Produtos!"}},
            .unicidades = {{"marcasdes", "select marcascod from marcas where marcasdes = :0", "A descrição dessa marca está cadastrada"}}};
}

TDefinicaoCadastro DefinicaoAgrupamento()
{
    // Shortens the four mandatory text entries below. The bar code entry is written out in full
    // because it also sets tipo to Numero, which this helper has no parameter for.
    const auto texto = [](const char *controle, const char *rotulo, const char *campo, int tamanho) {
        return TEntradaCadastro{.controle = controle, .rotulo = rotulo, .campo = campo, .tamanho = tamanho, .obrigatorio = true};
    };
    // A grouping is referred to from est, not from pro, so that is where the deletion refusal
    // looks.
    return {.objeto = "FormAgrup",
            .legenda = "Cadastro de Agrupamento",
            .titulo = "CADASTRO DE AGRUPAMENTO",
            .chaveMenu = "formagrup",
            .tabela = "agrupamento",
            .chaves = {"agr_id"},
            .sequencia = "seq_agrupamento",
            .campoDescricao = "agr_prodes",
            .textoEntidade = "o Agrupamento",
            .sqlBusca = "select agr_id,agr_prodes from agrupamento where agr_prodes like :0 order by agr_prodes",
            .tituloListagem = "Agrupamentos",
            .sqlListagem = "select agr_id,agr_prodes from agrupamento order by agr_prodes",
            .entradas = {texto("DBEditDescricao", "Descrição", "agr_prodes", 254), texto("DBEditEmbalagem", "Embalagem", "agr_embalagem", 254),
                         texto("DBEditUN", "UN", "agr_un", 6), texto("DBEditReferencia", "Referencia", "agr_ref", 254),
                         {.controle = "DBEditCodBarras", .rotulo = "Cod. Barras", .campo = "agr_cod_barras", .tipo = TipoEntrada::Numero,
                          .tamanho = 254, .obrigatorio = true}},
            .recusasExclusao = {{"select est_agrupamento from est where est_agrupamento= :0 limit 1",
                                 "Exclusão Rejeitada. Agrupamento está sendo utilizado em Produto!"}}};
}

// Top of the classification chain. Only sections are checked before deletion: categories and
// subcategories hang from a section, so a department without sections has nothing below it. It is
// also the only definition here that sets duplicar.
TDefinicaoCadastro DefinicaoDepartamento()
{
    return {.objeto = "FormDepP",
            .legenda = "Manutenção de Departamentos de Produtos",
            .titulo = "DEPARTAMENTOS",
            .chaveMenu = "formdepp",
            .tabela = "depp",
            .chaves = {"deppcod"},
            .sequencia = "seq_depp",
            .campoDescricao = "deppdes",
            .textoEntidade = " o Departamento",
            .sqlBusca = "select deppcod,deppdes from depp where deppdes like :0 order by deppdes",
            .tituloListagem = "Departamentos",
            .sqlListagem = "select deppcod,deppdes from depp order by deppdes",
            .entradas = {comCampo(descricao(254), "deppdes")},
            .recusasExclusao = {{"select secpdeppcod from secp where secpdeppcod= :0 limit 1",
                                 "Exclusão Rejeitada. Departamento está sendo utilizado em Seções do Produto!"}},
            .duplicar = true};
}

// The first register with a parent. secpdeppcod is entered as a code: with 12 typed,
// kSelDepartamento looks up deppcod = 12 and the description found is for EditDepartamentoDes,
// while sqlLista searches departments by description.
TDefinicaoCadastro DefinicaoSecao()
{
    // chaveMais repeats the key under which RegistrarCadastrosProduto registers the department
    // window; if one is renamed, the other must follow.
    return {.objeto = "FormSecP",
            .legenda = "Manutenção de Seções de Produtos",
            .titulo = "SEÇÕES",
            .chaveMenu = "formsecp",
            .tabela = "secp",
            .chaves = {"secpcod"},
            .sequencia = "seq_secp",
            .campoDescricao = "secpdes",
            .textoEntidade = "a Seção",
            .sqlBusca = "select secpcod,secpdes,secpdeppcod from secp where secpdes like :0 order by secpdes",
            .tituloListagem = "Seções",
            .sqlListagem = "select secpcod,secpdes from secp order by secpdes",
            .entradas = {{.controle = "DBEditDepartamento",
                          .rotulo = "Departamento",
                          .campo = "secpdeppcod",
                          .tipo = TipoEntrada::Codigo,
                          .tamanho = 6,
                          .obrigatorio = true,
                          .lookup = {.botao = "bbDepartamento",
                                     .dica = "Listagem de Departamentos",
                                     .descricoes = {"EditDepartamentoDes"},
                                     .sqlDescricao = kSelDepartamento,
                                     .sqlLista = "select deppcod as Código, deppdes as descricao from depp where deppdes like :0 "
                                                 "order by deppdes",
                                     .chaveMais = "formdepp"}},
                         comCampo(descricao(254), "secpdes")},
            .recusasExclusao = {{"select catsecpcod from cat where catsecpcod= :0 limit 1",
                                 "Exclusão Rejeitada. Seção do Produto está sendo utilizada em Categorias!"}}};
}

// A category stores only its section in catsecpcod. The department shown beside it is read through
// that section, so moving a section to another department moves its categories too, with no change
// in cat.
TDefinicaoCadastro DefinicaoCategoria()
{
    // The search joins secp and depp and so returns only categories whose section and department
    // exist; the listing reads cat alone. Two tables can hold a category, scat and fcr, so
    // deletion has two refusals, each with its own message.
    return {.objeto = "FormCat",
            .legenda = "Manutenção de Categorias",
            .titulo = "CATEGORIA DE PRODUTO",
            .chaveMenu = "formcat",
            .tabela = "cat",
            .chaves = {"catcod"},
            .sequencia = "seq_cat",
            .campoDescricao = "catdes",
            .textoEntidade = "a Categoria",
            .sqlBusca = "select catcod,catdes,deppdes as Departamento,secpdes as Secao from cat join secp on catsecpcod=secpcod "
                        "join depp on deppcod=secpdeppcod where catdes like :0 order by catdes",
            .tituloListagem = "Categorias",
            .sqlListagem = "select catcod,catdes from cat order by catdes",
            .entradas = {{.controle = "DBEditSecao",
                          .rotulo = "Seção",
                          .campo = "catsecpcod",
                          .tipo = TipoEntrada::Codigo,
                          .tamanho = 6,
                          .obrigatorio = true,
                          .lookup = {.botao = "bbSecao",
                                     .dica = "Listagem de Seções",
                                     .descricoes = {"EditSecaoDes", "EditDepartamentoDes"},
                                     .sqlDescricao = kSelSecao,
                                     .sqlLista = "select secpcod as Código, secpdes as Descricao, deppdes as Departamento from secp "
                                                 "join depp on deppcod = secpdeppcod where secpdes like :0 order by secpdes",
                                     .chaveMais = "formsecp",
                                     .itemMenuMais = "coprosecp"}},
                         comCampo(descricao(254), "catdes")},
            .recusasExclusao = {{"select scatcatcod from scat where scatcatcod= :0 limit 1",
                                 "Exclusão Rejeitada. Categoria está sendo utilizada em Sub-Categoria!"},
                                {"select fcrcatcod from fcr where fcrcatcod= :0 limit 1",
                                 "Exclusão Rejeitada. Categoria está sendo utilizada em Fornecedor!"}}};
}

// Last level of the chain. Only the category code is stored, in scatcatcod; the lookup fills three
// descriptions from it, and the search and the listing join all four tables to show the full path.
TDefinicaoCadastro DefinicaoSubCategoria()
{
    // The search pattern is compared with catdes, not scatdes: "BEB%" brings every subcategory of
    // the categories that start with BEB. Ordering is by catdes too, so the order of subcategories
    // within one category is not fixed.
    return {.objeto = "FormSCat",
            .legenda = "Manutenção de SubCategorias",
            .titulo = "SUB-CATEGORIA DE PRODUTO",
            .chaveMenu = "formscat",
            .tabela = "scat",
            .chaves = {"scatcod"},
            .sequencia = "seq_scat",
            .campoDescricao = "scatdes",
            .textoEntidade = "a Sub Categoria",
            // found by the description of their category
            .sqlBusca = "select scatcod as codigo, scatdes as descricao, deppdes as departamento, secpdes as Secao, catdes as Categoria "
                        "from scat join cat on scatcatcod = catcod join secp on catsecpcod = secpcod join depp on secpdeppcod = deppcod "
                        "where catdes like :0 order by catdes",
            .tituloListagem = "Sub-Categorias",
            .sqlListagem = "select scatcod as codigo, scatdes as descricao, deppdes as departamento, secpdes as Secao, catdes as Categoria "
                           "from scat join cat on scatcatcod = catcod join secp on catsecpcod = secpcod join depp on secpdeppcod = deppcod "
                           "order by catdes",
            .entradas = {{.controle = "DBEditCategoria",
                          .rotulo = "Categoria",
                          .campo = "scatcatcod",
                          .tipo = TipoEntrada::Codigo,
                          .tamanho = 6,
                          .obrigatorio = true,
                          .lookup = {.botao = "bbCategoria",
                                     .dica = "Listagem de Categorias",
                                     .descricoes = {"EditCategoriaDes", "EditDepartamentoDes", "EditSecaoDes"},
                                     .sqlDescricao = kSelCategoria,
                                     .sqlLista = "select catcod, catdes as Descricao, deppdes as Departamento, secpdes as Secao from cat "
                                                 "join secp on catsecpcod = secpcod join depp on secpdeppcod = deppcod "
                                                 "where (catdes like :0) order by catdes",
                                     .chaveMais = "formcat"}},
                         comCampo(descricao(254), "scatdes")},
            .recusasExclusao = {{"select proscatcod from pro where proscatcod= :0 limit 1",
                                 "Exclusão Rejeitada. SubCategoria está sendo utilizada em Segmentos!"}}};
}

// colunas names two columns of app, appcom and appsigla, that have no entry on the screen and are
// in neither query; no other definition here uses it. The application is held by est, in
// estappcod, so the refusal looks there.
TDefinicaoCadastro DefinicaoAplicacao()
{
    return {.objeto = "FormApp",
            .legenda = "Manutenção de Aplicações de Produtos",
            .titulo = "APLICAÇÃO DO PRODUTO",
            .chaveMenu = "formapp",
            .tabela = "app",
            .chaves = {"appcod"},
            .sequencia = "seq_app",
            .campoDescricao = "appdes",
            .textoEntidade = "a Aplicação",
            .sqlBusca = "select appcod,appdes from app where appdes like :0 order by appdes",
            .tituloListagem = "Aplicações",
            .sqlListagem = "select appcod,appdes from app order by appdes",
            .colunas = {"appcom", "appsigla"},
            .entradas = {comCampo(descricao(40), "appdes")},
            .recusasExclusao = {{"select estappcod from est where estappcod= :0 limit 1",
                                 "Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!"}}};
}

// Follows the pattern of DefinicaoFamilia, but what uses it is the forn table, through
// forn_distri_cod, so the refusal speaks of suppliers rather than products.
TDefinicaoCadastro DefinicaoDistribuicao()
{
    return {.objeto = "FormDistr",
            .legenda = "Manutenção de distribuições",
            .titulo = "DISTRIBUIÇÕES",
            .chaveMenu = "formdistr",
            .tabela = "distri",
            .chaves = {"distri_cod"},
            .sequencia = "seq_distri",
            .campoDescricao = "distri_des",
            .textoEntidade = "a Distribuição",
            .sqlBusca = "select distri_cod, distri_des from distri where distri_des like :0 order by distri_des",
            .tituloListagem = "Distribuições",
            .sqlListagem = "select distri_cod,distri_des from distri order by distri_des",
            .entradas = {comCampo(descricao(80), "distri_des")},
            .recusasExclusao = {{"select forn_distri_cod from forn where forn_distri_cod = :0 limit 1",
                                 "Exclusão Rejeitada. Distribuição está sendo utilizada em Fornecedor!"}}};
}

// Must run before any of these windows is asked for by its key. It creates no window itself: it
// only stores a function that does so for each register.
void RegistrarCadastrosProduto()
{
    // Each key equals the chaveMenu of the definition beside it; keep the two the same. A new
    // register needs a line here, as its Definicao function alone makes nothing available.
    const std::pair<const char *, TDefinicaoCadastro (*)()> cadastros[] = {
        {"formunidade", DefinicaoUnidade}, {"formfam", DefinicaoFamilia},     {"formmarca", DefinicaoMarca},
        {"formagrup", DefinicaoAgrupamento}, {"formdepp", DefinicaoDepartamento}, {"formsecp", DefinicaoSecao},
        {"formcat", DefinicaoCategoria},     {"formscat", DefinicaoSubCategoria}, {"formapp", DefinicaoAplicacao},
        {"formdistr", DefinicaoDistribuicao}};
    for (const auto &[chave, definicao] : cadastros) {
        // Built here just to read the table and the object name: "FormFam" gives the name
        // "TFormFam" for the registration. The window gets a definition of its own later.
        const TDefinicaoCadastro d = definicao();
        // Recognises the units register by its table name, so renaming the table in
        // DefinicaoUnidade without changing this text would bring back the default key generation
        // for units.
        const bool codigoDigitado = d.tabela == QLatin1String("unidade");
        // Captures the function pointer and the flag by copy, because the function is called after
        // this loop, its array and d are gone. The return type is spelled out so that it yields a
        // QWidget pointer rather than the derived type.
        RegistrarRotina(QString::fromLatin1(chave), QStringLiteral("T") + d.objeto, [definicao, codigoDigitado]() -> QWidget * {
            // Runs at each call, so every window starts from a fresh definition. No parent is
            // passed; the new window is handed to the caller.
            auto *j = new TFormCadastroSimples(definicao());
            // Replaces the model before the window is returned, so no unit can be added with the
            // default key generation. The other nine registers keep the model TFormCadastroSimples
            // starts with.
            if (codigoDigitado) j->DefinirModeloCadastro<ModeloCodigoDigitado>();
            return j;
        });
    }
}
