/*
 * Hands the generic register window everything it needs for table icp as one value, which the
 * constructor passes straight to the base class. Behaviour is changed by editing that value.
 */
#include "production/composition/window/FormICustoPro.h"

TDefinicaoCadastro DefinicaoICustoPro()
{
    // Designated initialisers must keep the order in which TDefinicaoCadastro declares its
    // members. The recusasExclusao query finds a row while some proicp row still names the item,
    // and the text beside it is the matching refusal.
    return {.objeto = QStringLiteral("FormICustoPro"),
            .legenda = QStringLiteral("Manutenção de Ítens de Custo"),
            .titulo = QStringLiteral("ÍTEM DE CUSTO DE PRODUÇÃO"),
            .chaveMenu = QStringLiteral("formicustoprod"),
            .topicoAjuda = 38,
            .tabela = QStringLiteral("icp"),
            .chaves = {QStringLiteral("icpcod")},
            .sequencia = QStringLiteral("seq_icp"),
            .campoDescricao = QStringLiteral("icpdes"),
            .textoEntidade = QStringLiteral("o ítem de custo."),
            .sqlBusca = QStringLiteral("select icpcod, icpdes from icp where icpdes like :0 order by icpdes"),
            .tituloListagem = QStringLiteral("Ítens de Custo"),
            .sqlListagem = QStringLiteral("select icpcod,icpdes from icp order by icpdes"),
            .recusasExclusao = {{QStringLiteral("select proicpicpcod from proicp where proicpicpcod = :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Este ítem de custo é usado na composição de um produto!")}}};
}

TFormICustoPro::TFormICustoPro(QWidget *pai) : TFormCadastroSimples(DefinicaoICustoPro(), pai) {}
