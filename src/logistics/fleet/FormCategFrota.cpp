/*
 * Describes the fleet category screen as data and hands it to the generic register window, which
 * does the work. Table, key, sequence, search, listing, input fields and deletion rule all come
 * from the one definition, so a change to the screen is made there and not in the window class.
 */
#include "logistics/fleet/FormCategFrota.h"

TDefinicaoCadastro DefinicaoCategoriaFrota()
{
    // Designated initialisers must follow the order in which the members are declared, and members
    // not named keep their defaults. The deletion rule is a query with the category's code as :0:
    // for category 5 used by one commission it returns a row, and the deletion is refused with the
    // text beside it.
    return {.objeto = QStringLiteral("FormCategFrota"),
            .legenda = QStringLiteral("Manutenção de Categorias de Frota"),
            .titulo = QStringLiteral("CATEGORIAS DE FROTA[v16.02.05.01]"),
            .chaveMenu = QStringLiteral("formcategfrota"),
            .tabela = QStringLiteral("categoriafrota"),
            .chaves = {QStringLiteral("categfrotacod")},
            .sequencia = QStringLiteral("categoriafrota_categfrotacod_seq"),
            .campoDescricao = QStringLiteral("categfrotades"),
            .textoEntidade = QStringLiteral("a Categoria"),
            .sqlBusca = QStringLiteral("select categfrotacod, categfrotades, categfrotacapacidade from categoriafrota "
                                       "where categfrotades like :0 order by categfrotades"),
            .tituloListagem = QStringLiteral("Categoria"),
            .sqlListagem = QStringLiteral("select categfrotacod, categfrotades, categfrotacapacidade from categoriafrota order by categfrotades"),
            .dicaListagem = QStringLiteral("Listagem de Categorias de Frota"),
            .entradas = {{.controle = QStringLiteral("DBEditDes"),
                          .rotulo = QStringLiteral("Descrição"),
                          .campo = QStringLiteral("categfrotades"),
                          .tamanho = 80,
                          .obrigatorio = true},
                         {.controle = QStringLiteral("DBEditCapacidade"),
                          .rotulo = QStringLiteral("Capacidade"),
                          .campo = QStringLiteral("categfrotacapacidade"),
                          .tipo = TipoEntrada::Decimal,
                          .tamanho = 15}},
            .recusasExclusao = {{QStringLiteral("select 1 from comissaoviagem where comissviagcategfrotacod = :0 limit 1"),
                                 QStringLiteral("Nãó é possível excluir a Categoria de Frota pois está sendo utilizada na comissão por viagem")}}};
}

// The definition is built anew for each window.
TFormCategFrota::TFormCategFrota(QWidget *pai) : TFormCadastroSimples(DefinicaoCategoriaFrota(), pai) {}
