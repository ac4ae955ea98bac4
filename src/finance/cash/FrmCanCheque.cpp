/*
 * Builds the window that cancels an own cheque in two steps: a search fills the read-only fields,
 * then Cancelar undoes the cheque held in m_cheque. The base class supplies the fields and
 * BuscarCheque, while SQLBuscaCheque here decides which cheques can be found. The cancel button is
 * disabled at the start and again after a cancellation.
 */
#include "finance/cash/FrmCanCheque.h"

#include "finance/cash/ChequeProprio.h"
#include "framework/core/Aplicacao.h"
#include "framework/forms/Mensagem.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TFrmCanCheque::TFrmCanCheque(QWidget *pai)
    : TFormChequeProprioBase(QStringLiteral("FrmCanCheque"), QStringLiteral("CANCELAMENTO DE CHEQUE"), false, pai)
{
    tbCancelar = new QPushButton(QStringLiteral("&Cancelar"), corpo());
    tbCancelar->setObjectName(QStringLiteral("tbCancelar"));
    tbBuscar = new QPushButton(QStringLiteral("&Buscar"), corpo());
    tbBuscar->setObjectName(QStringLiteral("tbBuscar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    for (QPushButton *b : {tbCancelar, tbBuscar, tbSair}) Botoes->addWidget(b);
    for (QLineEdit *e : {EditCxCod, EditValor, EditNumero, EditAgencia, EditCC, EditEmitente, EditNominal}) e->setReadOnly(true);
    tbCancelar->setEnabled(false);
    // A search that brings nothing new still leaves the button enabled when m_cheque holds an
    // earlier cheque.
    connect(tbBuscar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbCancelar->setEnabled(BuscarCheque() || m_cheque > 0); }); });
    // cancelling undoes a cheque that exists: the alter right
    protegerAcao(tbCancelar, TDireito::Alterar);
    connect(tbCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
}

// The number is matched as text but ordered as a number through the cast, so 1000 comes above 999;
// ordered as text, 999 would come first.
QString TFrmCanCheque::SQLBuscaCheque() const
{
    // a cheque one of whose documents was renegotiated, settled or excluded stays out of reach
    return QStringLiteral("select cheq_id,cheq_numero,cheq_valor,cheq_nominal,cheq_ban_id,cheq_agencia,cheq_ccorr from cheque"
                          " where exists (select 1 from cheque_doc where chdoc_cheq_id = cheq_id)"
                          " and not exists (select 1 from cheque_doc join doc on docempparcod = chdoc_docempparcod and doccod = chdoc_doccod"
                          " where chdoc_cheq_id = cheq_id and docsta in ('RN','BA','EX'))"
                          " and cheq_numero like :0 order by cast(cheq_numero as bigint) desc");
}

bool TFrmCanCheque::Cancelar()
{
    // Cancelar is public, so the right and the loaded cheque are tested here too and not left to
    // the button's state.
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_cheque <= 0) return false;
    if (MostrarMensagem(QStringLiteral("Deseja Realmente Cancelar esse Cheque?"), tmConfirmacao) != mrYes) return false;
    try {
        CancelarChequeProprio(m_cheque);
    } catch (const std::exception &e) {
        // the cheque stays shown: nothing was changed
        MostrarMensagem(QStringLiteral("Erro ao cancelar o cheque.\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    LimparCheque();
    // No cheque is left on screen, so the button goes off until the next search.
    tbCancelar->setEnabled(false);
    MostrarMensagem(QStringLiteral("Cheque Cancelado com Sucesso"), tmInformacao);
    return true;
}
