/*
 * Decides from an operation's status and species and the company's setting whether an NF-e is
 * issued, and reads or writes the invoice rows tied to it. The overload taking a code loads the
 * values and leaves the decision to the overload taking texts, so the rule exists once.
 */
#include "framework/documents/RotinasNFe.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

bool OperacaoEmiteNFe(int codigoOperacao)
{
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(codigoOperacao, op);
    // Passing "S" for the company tests the operation alone, so the settings query runs only for
    // an operation that qualifies.
    if (!OperacaoEmiteNFe(op.status, op.especie, QStringLiteral("S"))) return false;
    return OperacaoEmiteNFe(op.status, op.especie,
                            ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_nfe from conf where confempparcod=:0"), EmpresaAtual)));
}

bool OperacaoEmiteNFe(const QString &statusOperacao, const QString &especie, const QString &empresaUsaNFe)
{
    if (statusOperacao.trimmed() == QLatin1String("G") || especie.trimmed() != QLatin1String("NF")) return false;
    return empresaUsaNFe.trimmed() == QLatin1String("S");
}

void GravarProtocoloAutorizacaoNFe(int nfcod, const QString &ambiente, const QString &versaoAplicativo,
                                   const QDateTime &recebimento, const QString &digestValue,
                                   const QString &status, const QString &protocolo, const QString &mensagem,
                                   int idProtocolo)
{
    // Values are bound by position, so the list below must keep the order of the placeholders; the
    // invoice code comes last because it selects the row.
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_dhrecbto = :0, nfe_infprot_nprot = :1, nfe_infprot_msg = :2, "
                                   "nfe_infprot_id = :3, nfe_infprot_tpAmb = :4, nfe_infprot_verAplic = :5, "
                                   "nfe_infprot_digVal = :6, nfe_infprot_cStat = :7 where nfenfcod = :8"),
                    {recebimento.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), protocolo, mensagem,
                     QString::number(idProtocolo), ambiente, versaoAplicativo, digestValue, status, nfcod});
}

bool NotaFiscalExcluida(int numero, const QString &serie, int parceiro, int empresa)
{
    // The list follows the placeholders, partner before number, and not the order of this
    // function's parameters.
    return ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfparcod=:0 and nfnum=:1 and nfserie=:2 "
                                                     "and nfempparcod=:3"),
                                      {parceiro, numero, serie, empresa}))
               .trimmed() == QLatin1String("EX");
}

QString ChaveSemPrefixo(const QString &id) { return id.size() <= 3 ? QString() : id.mid(3); }
