/*
 * Describes the customer-group record to the generic data module: its table and key, the label and
 * limits of its columns, and the check that refuses a delete while a customer still uses the
 * group.
 */
#include "registers/parties/simple/DMGrupoCliente.h"

TDMGrupoCliente::TDMGrupoCliente(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("cliente_grupo"), {QStringLiteral("cg_codigo")},
                          {QStringLiteral("cg_codigo"), QStringLiteral("cg_descricao"), QStringLiteral("cg_sigla")})
{
    Q.definirCampo(QStringLiteral("cg_codigo")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("cg_descricao")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(80).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("cg_sigla")).definirRotulo(QStringLiteral("Sigla")).definirTamanho(10);
    // One customer is enough to refuse the delete, so the SELECT stops at the first row.
    RecusarExclusaoSe(QStringLiteral("select cli_cg_codigo from cli where cli_cg_codigo= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Grupo de Cliente está sendo utilizado em Cliente!"));
}
