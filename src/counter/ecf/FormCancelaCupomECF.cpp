/*
 * Shows the printer's last coupon beside its invoice and cancels the two together. The constructor
 * builds the controls and reads the printer at once; that reading fills the edits and NotaFiscal,
 * which tbGerarClick later hands to CancelarUltimoCupomComNota. Before that call come the user's
 * right, the presence of an invoice and the confirmation, in this order. Failures of the
 * cancellation end in a message and a false answer.
 */
#include "counter/ecf/FormCancelaCupomECF.h"

#include "framework/core/Excecao.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/forms/Mensagem.h"
#include "counter/ecf/CancelamentoECF.h"
#include "framework/devices/RetornoBematech.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Takes the station's current printer. The window keeps a reference, not a copy, so the printer
// must outlive it.
TFormCancelaCupomECF::TFormCancelaCupomECF(QWidget *pai) : TFormCancelaCupomECF(ImpressoraFiscalAtual(), pai) {}

TFormCancelaCupomECF::TFormCancelaCupomECF(IImpressoraFiscal &impressora, QWidget *pai) : TFormBase(pai), m_impressora(impressora)
{
    setObjectName(QStringLiteral("FormCancelaCupomECF"));
    setWindowTitle(QStringLiteral("Cancelameto de Cupom Fiscal"));
    // Closing destroys the window, so it has to be created with new and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbGerar = new QPushButton(QStringLiteral("&Cancelar Cupom"), this);
    tbGerar->setObjectName(QStringLiteral("tbGerar"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), this);
    tbSair->setObjectName(QStringLiteral("tbSair"));
    barra->addWidget(tbGerar);
    barra->addWidget(tbSair);
    barra->addStretch();
    v->addLayout(barra);
    auto *titulo = new QLabel(QStringLiteral("CANCELAMENTO DE CUPOM FISCAL"), this);
    v->addWidget(titulo);
    auto *grupo = new QGroupBox(QStringLiteral("Último Cupom"), this);
    auto *f = new QFormLayout(grupo);
    // Receives the member pointer by reference, so one call creates the edit, names it and stores
    // it in the class. The edits are read-only because they show a reading of the printer, not
    // something to type.
    const auto edit = [&](QLineEdit *&e, const char *nome, const QString &rotulo) {
        e = new QLineEdit(grupo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        f->addRow(rotulo, e);
    };
    edit(Edit_cupom, "Edit_cupom", QStringLiteral("Nº Cupom"));
    edit(edit_nfnum, "edit_nfnum", QStringLiteral("Nº Nota"));
    edit(edit_nfserie, "edit_nfserie", QStringLiteral("Série"));
    edit(edit_nfparcod, "edit_nfparcod", QStringLiteral("Cliente"));
    // The empty caption places the customer's name as a second line under his code.
    edit(Edit_pardes, "Edit_pardes", QString());
    edit(Edit_nfvc, "Edit_nfvc", QStringLiteral("Valor"));
    Motivo = new QPlainTextEdit(grupo);
    Motivo->setObjectName(QStringLiteral("Motivo"));
    f->addRow(QStringLiteral("Motivo"), Motivo);
    v->addWidget(grupo);
    connect(tbGerar, &QPushButton::clicked, this, [this] { tbGerarClick(); });
    // the cancellation alters the coupon's invoice
    protegerAcao(tbGerar, TDireito::Alterar);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // Stays last: it writes into the edits created above.
    CarregarUltimoCupom();
}

void TFormCancelaCupomECF::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormCancelaCupomECF::CarregarUltimoCupom()
{
    // One reading supplies both the invoice's internal id and the texts on screen, so what the
    // user confirms and what is cancelled are the same invoice. NotaFiscal is the id; edit_nfnum
    // shows the invoice's number.
    const TUltimoCupomECF u = LerUltimoCupomECF(m_impressora);
    NotaFiscal = u.nota;
    Edit_cupom->setText(u.cupom);
    edit_nfnum->setText(u.numero);
    edit_nfserie->setText(u.serie);
    edit_nfparcod->setText(u.parceiro);
    Edit_pardes->setText(u.nome);
    Edit_nfvc->setText(u.valor);
}

bool TFormCancelaCupomECF::tbGerarClick()
{
    // Asked again although the button is protected, because this method is public and can be
    // called without a click.
    if (!exigirDireito(TDireito::Alterar)) return false;
    // The edit cannot be typed in, so an empty number means that the last reading found no invoice
    // for the coupon.
    if (edit_nfnum->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Esse cupom não está associado a nenhuma nota fiscal"), tmAdvertencia);
        return false;
    }
    // An answer other than yes, closing the box included, leaves coupon and invoice as they are.
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja cancelar esse cupom?"), tmConfirmacao) != mrYes) return false;
    try {
        // A false answer ends here without a further message from this window.
        if (!CancelarUltimoCupomComNota(m_impressora, NotaFiscal)) return false;
        // the printer's status after the cancellation, one line each
        QString situacao;
        // Each status line is put after a line break, so the text stays empty when the printer
        // reports none and no box is shown.
        for (const QString &linha : StatusImpressoraMFD(m_impressora)) situacao += QStringLiteral("\r\n") + linha;
        if (!situacao.isEmpty()) MostrarMensagem(situacao, tmInformacao);
        return true;
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao cancelar cupom.\r\n") + e.mensagem(), tmAdvertencia);
        return false;
    }
}
