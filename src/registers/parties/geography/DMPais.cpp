/*
 * Describes the country fields and has the base class check that the continent exists and that no
 * state refers to a country being deleted. The constructor only declares these rules.
 */
#include "registers/parties/geography/DMPais.h"

TDMPais::TDMPais(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("pais"), {QStringLiteral("paiscod")},
                          {QStringLiteral("paiscod"), QStringLiteral("paisdes"), QStringLiteral("paiscodibge"), QStringLiteral("paispop"),
                           QStringLiteral("paismoe"), QStringLiteral("paiscontcod"), QStringLiteral("paiscodsiscomex")})
{
    Q.definirCampo(QStringLiteral("paiscod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("paisdes")).definirRotulo(QStringLiteral("Descrição")).definirTamanho(40).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("paiscodibge")).definirRotulo(QStringLiteral("Cob IBGE"));
    Q.definirCampo(QStringLiteral("paispop")).definirRotulo(QStringLiteral("População"));
    Q.definirCampo(QStringLiteral("paismoe")).definirRotulo(QStringLiteral("Moeda")).definirTamanho(20);
    Q.definirCampo(QStringLiteral("paiscontcod")).definirRotulo(QStringLiteral("Continente"));
    // Entry starts at the description because TFormPais has no editor for the key paiscod.
    CampoFocoNovoRegistro = QStringLiteral("paisdes");
    ExigirCodigoExistente(QStringLiteral("paiscontcod"), QStringLiteral("select contcod from cont where contcod = :0"));
    // Covers use by states; use by partners is looked up by TFormPais::tbExcluirClick, before the
    // base form's deletion begins.
    RecusarExclusaoSe(QStringLiteral("select ufpaiscod from uf where ufpaiscod= :0 limit 1"),
                      QStringLiteral("Exclusão Rejeitada. País está sendo utilizado em UF!"));
}
