#pragma once
// Who the operator of the support desk is: the desk profile ("OR" quotes, "AC" credit
// analysis, "AP" approval) from the special actions granted to the login, the sales channel
// of the desk, the two order statuses each profile may choose and the orders its search lists.
#include <QString>
#include <QStringList>

// The special actions that give each profile (privacao rows).
inline constexpr const char *kAcaoPerfilOrcamento = "APOIO_PERFIL_ORCAMENTO";
inline constexpr const char *kAcaoPerfilCredito = "APOIO_PERFIL_CREDITO";
inline constexpr const char *kAcaoPerfilAprovacao = "APOIO_PERFIL_APROVACAO";

// The profile of the user (usufunparcod): the highest of the actions held ("AP" above "AC"
// above "OR"); the built-in all-rights login is "AP"; "" without any.
QString PerfilAtendente(int usuario);
// The desk's sales channel: "TL", checked against the channels the price tables exist for.
QString CanalAtendente();
bool CanalVendaValido(const QString &canal);

// The entries of the status list of a profile, in order ("NC - Orçamento" ...); none for an
// unknown profile.
QStringList StatusDoPerfil(const QString &perfil);
// The code of an entry of the status list (the text before " - ").
QString CodigoStatusApoio(const QString &entrada);
// The entry of a status code in the profile's list; "" when the profile does not offer it.
QString EntradaStatusApoio(const QString &perfil, const QString &status);
// The order search's filter of a profile ("pvsta in ('NC','AP') "); "" for an unknown one.
QString FiltroStatusPerfil(const QString &perfil);
// Statuses an order of the desk may still be edited in.
bool StatusEditavelApoio(const QString &status);
