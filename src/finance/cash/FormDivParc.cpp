/*
 * Asks how a debt is to be split into instalments: the charge type, the first due date and the
 * spacing between due dates. MostrarFormDivParc runs the dialog modally and returns the answers as
 * a TDivisaoParcelas. Each way of closing passes through done, which keeps the dialog open until
 * the answers are acceptable, so Respostas can convert the fields without checking them again.
 */
#include "finance/cash/FormDivParc.h"

#include "finance/cash/DivisaoParcelas.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

TFormDivParc::TFormDivParc(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormDivParc"));
    setWindowTitle(QStringLiteral("Dividir Parcelas"));
    setWindowFlag(Qt::Tool);
    auto *f = new QFormLayout(this);
    EditTCCod = new QLineEdit(this);
    EditTCCod->setObjectName(QStringLiteral("EditTCCod"));
    EditTCCod->setMaxLength(3);
    // With the maximum length of 3 this admits an empty text or 0 to 999. EditDias has no such
    // filter, so its text is judged only in done.
    EditTCCod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditTCCod));
    EditTCCod->setMaximumWidth(60);
    EditTCDes = new QLineEdit(this);
    EditTCDes->setObjectName(QStringLiteral("EditTCDes"));
    EditTCDes->setReadOnly(true);
    bbTC = new QToolButton(this);
    bbTC->setObjectName(QStringLiteral("bbTC"));
    bbTC->setText(QStringLiteral("..."));
    bbTC->setToolTip(QStringLiteral("Listagem de Tipos de Cobrança"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(EditTCCod);
    linha->addWidget(bbTC);
    linha->addWidget(EditTCDes, 1);
    f->addRow(QStringLiteral("Tipo de Cobrança"), linha);
    // Today's date according to the database, not the workstation.
    DtVenc = new QDateEdit(SelecionarValor(QStringLiteral("select now()")).toDateTime().date(), this);
    DtVenc->setObjectName(QStringLiteral("DtVenc"));
    DtVenc->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DtVenc->setCalendarPopup(true);
    f->addRow(QStringLiteral("Vencimento 1a Parcela"), DtVenc);
    EditDias = new QLineEdit(QStringLiteral("30"), this);
    EditDias->setObjectName(QStringLiteral("EditDias"));
    f->addRow(QStringLiteral("Intervalo de dias"), EditDias);
    CheckMesmodia = new QCheckBox(QStringLiteral("Mesmo dia do Mês"), this);
    CheckMesmodia->setObjectName(QStringLiteral("CheckMesmodia"));
    f->addRow(CheckMesmodia);
    bbOk = new QPushButton(QStringLiteral("&OK"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    f->addRow(bbOk);
    // The first query resolves a typed code into its description; the second feeds the list,
    // searched by description.
    VincularLookupCodigo(EditTCCod, bbTC, QStringLiteral("select tcdes from tc where tccod=:0"),
                         QStringLiteral("select tccod, tcdes, case when tcbaidoc = 'S' then 'BAIXA AUTOMATICA' else '-' end as baixa,"
                                        " case when tclancx = 'S' then 'LANC NO CAIXA' else '-' end as caixa from tc where tcdes like :0 order by tcdes"),
                         {EditTCDes});
    // accept ends in done, so the check there applies to the button too.
    connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
}

TDivisaoParcelas TFormDivParc::Respostas() const
{
    // Reads the widgets directly, so the dialog must still exist. toInt gives 0 for text that is
    // not a number, which is why done examines the texts first.
    TDivisaoParcelas r;
    r.confirmado = true;
    r.cobranca = EditTCCod->text().trimmed().toInt();
    r.primeiroVencimento = DtVenc->date();
    r.intervalo = EditDias->text().trimmed().toInt();
    r.mesmoDia = CheckMesmodia->isChecked();
    return r;
}

void TFormDivParc::done(int resultado)
{
    // OK, Esc and the close box alike: the answers must be complete
    const QString recusa = RecusaDivisaoParcelas(EditTCCod->text(), EditDias->text());
    // Returning without calling the base leaves the dialog open with its fields intact, so the
    // user can correct them.
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        return;
    }
    QDialog::done(resultado);
}

void TFormDivParc::keyPressEvent(QKeyEvent *evento)
{
    // Enter moves through the fields like Tab and confirms only on the OK button. Passing it to
    // QDialog instead could press the default button from any field.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        if (focusWidget() == bbOk) accept();
        else focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evento);
}

TDivisaoParcelas MostrarFormDivParc(QWidget *pai)
{
    auto *dialogo = new TFormDivParc(pai);
    // The global pointer is valid only while the dialog runs; it is reset to null after the delete
    // below.
    FormDivParc = dialogo;
    dialogo->exec();
    // Copied out before the delete, since the answers live in the dialog's widgets.
    const TDivisaoParcelas r = dialogo->Respostas();
    delete dialogo;
    FormDivParc = nullptr;
    return r;
}
