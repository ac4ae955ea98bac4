/*
 * Answers, from the database and the server's clock, whether an issued invoice may still be
 * changed or cancelled. PermiteAlterarNotaFiscal and CreditoDevolucaoDisponivel show their own
 * warning on refusal, so callers only need to stop. DentroPrazoCancelamento shows nothing and
 * hands its figures back for the caller to use. The checks are independent and write nothing to
 * the database.
 */
#include "sales/invoicing/PreChecagensNF.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/forms/Mensagem.h"

QString EmpresaUsaNFe(int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_nfe from conf where confempparcod=:0"), empresa));
}

bool PermiteAlterarNotaFiscal(int nfcod)
{
    const QVariantList nota = SelecionarValor(QStringLiteral("select nfopnfcod,nfempparcod from nf where nfcod =:0"), nfcod).toList();
    RegistroOperacaoFiscal operacao;
    CarregarOperacaoFiscal(ValorInteiro(nota.value(0)), operacao);
    // The company comes from the invoice row, not from the session. An operation that issues no
    // NF-e ends here, before the nfe table is read.
    if (!OperacaoEmiteNFe(operacao.status, operacao.especie, EmpresaUsaNFe(ValorInteiro(nota.value(1))))) return true;
    const QVariantList protocolos =
        SelecionarValor(QStringLiteral("select nfe_infprot_nprot,nfe_infcanc_nprot,nfe_infinut_nprot,nfe_infdeneg_nprot from nfe where nfenfcod = :0"),
                        nfcod)
            .toList();
    // The messages pair by index with the four columns selected above, so both lists must keep the
    // same order. The first protocol that is not blank decides which message appears.
    static const char *const mensagens[] = {
        "Não é possível alterar a nota.\r\nEssa nota já foi enviada para receita.",
        "Não é possível alterar a nota.\r\nEssa nota já foi cancelada na receita.",
        "Não é possível alterar a nota.\r\nEssa nota já foi inutilizada na receita.",
        "Não é possível alterar a nota.\r\nEssa nota já foi denegada receita.",
    };
    for (int i = 0; i < 4; ++i) {
        // QList::value gives an invalid QVariant past the end, so a result with fewer than four
        // values does not break the loop.
        if (!ValorTexto(protocolos.value(i)).trimmed().isEmpty()) {
            MostrarMensagem(QString::fromUtf8(mensagens[i]), tmAdvertencia);
            return false;
        }
    }
    return true;
}

bool CreditoDevolucaoDisponivel(int nfcod, const Decimal &valor)
{
    const Decimal credito = ValorDecimal(SelecionarValor(QStringLiteral("select nfvlcreddevol from nf where nfcod = :0"), nfcod));
    // A credit of 80.00 against a value of 100.00 refuses and shows both amounts; 100.00 against
    // 100.00 passes.
    if (credito >= valor) return true;
    MostrarMensagem(QStringLiteral("Não é possível cancelar essa nota pois o valor da mesma já foi utilizado no abatimento na efetivação "
                                   "de carregamento.\r\nVl Cred. Devolução: ") +
                        credito.paraTextoBR(2) + QStringLiteral("\r\nVl Nota Fiscal    : ") + valor.paraTextoBR(2),
                    tmAdvertencia);
    return false;
}

bool DentroPrazoCancelamento(double &limite, double &horasDecorridas, const QDateTime &enviadoEm)
{
    limite = 24;
    // Milliseconds to hours: 5,400,000 ms / 3,600,000 = 1.5 h. The division is in floating point,
    // so 24 h and one second already exceeds the limit. The server's clock keeps a workstation's
    // wrong time out of the result.
    horasDecorridas = double(enviadoEm.msecsTo(DataHoraServidor())) / 3600000.0;
    return horasDecorridas <= limite;
}
