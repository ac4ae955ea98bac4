/*
 * Describes the two fields of a freight zone, of which the description is required, and refuses to
 * delete a zone that a supplier still uses; one matching row in forn is enough.
 */
#include "registers/parties/geography/DmZona.h"

TDmZona::TDmZona(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("zona"), {QStringLiteral("zonacod")}, {QStringLiteral("zonacod"), QStringLiteral("zonades")})
{
    Q.definirCampo(QStringLiteral("zonacod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("zonades")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(254).definirObrigatorio(true);
    RecusarExclusaoSe(QStringLiteral("select fornzonacod from forn where fornzonacod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. Zona está sendo utilizado em pelo menos um fornecedor!"));
}
