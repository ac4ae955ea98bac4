/*
 * Describes the register of gatehouse services and their standard values, and hands that
 * description to the generic register window, which does the rest.
 */
#include "logistics/fleet/FormServicoDePortaria.h"

// The occurrence window copies servportvl into its own record when a service is chosen, so a new
// value here does not change occurrences already filled in. Its list searches by servportdes, one
// reason to keep the description required. The key servportcod has no entry on screen; a sequence
// is named for it.
TDefinicaoCadastro DefinicaoServicoDePortaria()
{
    return {.objeto = QStringLiteral("FormServicoDePortaria"),
            .legenda = QStringLiteral("Serviço de Portaria"),
            .titulo = QStringLiteral("SERVIÇO DE PORTARIA [v17.03.29.01]"),
            .chaveMenu = QStringLiteral("formservicodeportaria"),
            .tabela = QStringLiteral("servicoportaria"),
            .chaves = {QStringLiteral("servportcod")},
            .sequencia = QStringLiteral("servicoportaria_servportcod_seq"),
            .campoDescricao = QStringLiteral("servportdes"),
            .textoEntidade = QStringLiteral("o Serviço"),
            .sqlBusca = QStringLiteral("select servportcod, servportdes from servicoportaria where servportdes like :0 order by servportdes"),
            .entradas = {{.controle = QStringLiteral("DBEditDes"),
                          .rotulo = QStringLiteral("Descrição"),
                          .campo = QStringLiteral("servportdes"),
                          .tamanho = 200,
                          .obrigatorio = true},
                         {.controle = QStringLiteral("DBEditVl"),
                          .rotulo = QStringLiteral("Valor"),
                          .campo = QStringLiteral("servportvl"),
                          .tipo = TipoEntrada::Decimal,
                          .tamanho = 15,
                          .obrigatorio = true}}};
}

// No model is set: the required entries are the checks this register declares.
TFormServicoDePortaria::TFormServicoDePortaria(QWidget *pai) : TFormCadastroSimples(DefinicaoServicoDePortaria(), pai) {}
