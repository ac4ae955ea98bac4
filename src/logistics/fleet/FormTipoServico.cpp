/*
 * Describes the register of fleet service types for the generic register window, with a search by
 * description and a full listing.
 */
#include "logistics/fleet/FormTipoServico.h"

// The type field of the service window names formtiposervico as its chaveMais, the same text as
// chaveMenu here, so the two must change together. That window also reads tservcod and tservdes in
// its own queries.
TDefinicaoCadastro DefinicaoTipoServico()
{
    return {.objeto = QStringLiteral("FormTipoServico"),
            .legenda = QStringLiteral("Manutenção de Tipos de Serviços"),
            .titulo = QStringLiteral("TIPOS DE SERVIÇOS"),
            .chaveMenu = QStringLiteral("formtiposervico"),
            .tabela = QStringLiteral("tipo_servico"),
            .chaves = {QStringLiteral("tservcod")},
            .sequencia = QStringLiteral("seq_tservico"),
            .campoDescricao = QStringLiteral("tservdes"),
            .textoEntidade = QStringLiteral("o Tipo de Servico"),
            .sqlBusca = QStringLiteral("select tservcod, tservdes from tipo_servico where tservdes like :0 order by tservdes"),
            .tituloListagem = QStringLiteral("Tipos de Serviços"),
            .sqlListagem = QStringLiteral("select tservcod, tservdes from tipo_servico order by tservdes"),
            .entradas = {{.controle = QStringLiteral("DBEditDes"),
                          .rotulo = QStringLiteral("Descrição"),
                          .campo = QStringLiteral("tservdes"),
                          .tamanho = 254}}};
}

// The definition is all the base needs, so the body stays empty.
TFormTipoServico::TFormTipoServico(QWidget *pai) : TFormCadastroSimples(DefinicaoTipoServico(), pai) {}
