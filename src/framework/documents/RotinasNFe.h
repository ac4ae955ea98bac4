#pragma once
// The NF-e routines invoicing, counter and the NF-e module share: whether an operation goes
// the NF-e way, the authorisation protocol written into an invoice's NF-e record, whether an
// invoice was cancelled, and the access key of an NF-e Id.
#include <QDateTime>
#include <QString>

// True when the operation issues NF-e for the logged company: not a management-only
// operation ("G"), of species "NF", and the company uses NF-e (conf_usa_nfe = "S").
bool OperacaoEmiteNFe(int codigoOperacao);
// The same rule on values already read: the operation's status (opnfsta) and species
// (opnfesp) and the company's conf_usa_nfe.
bool OperacaoEmiteNFe(const QString &statusOperacao, const QString &especie, const QString &empresaUsaNFe);

// Writes the authorisation protocol into the invoice's nfe row; the receipt time is stored
// as "YYYY-MM-DD hh:mm:ss". Runs inside the caller's transaction, if any.
void GravarProtocoloAutorizacaoNFe(int nfcod, const QString &ambiente, const QString &versaoAplicativo,
                                   const QDateTime &recebimento, const QString &digestValue,
                                   const QString &status, const QString &protocolo, const QString &mensagem,
                                   int idProtocolo);

// True when that invoice's status is "EX".
bool NotaFiscalExcluida(int numero, const QString &serie, int parceiro, int empresa);

// The Id without its first three characters (the "NFe" prefix); "" for three or fewer.
QString ChaveSemPrefixo(const QString &id);
