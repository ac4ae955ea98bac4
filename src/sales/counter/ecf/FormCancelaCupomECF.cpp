/*
 * Shows the printer's last coupon with its invoice and cancels both once the user confirms. The
 * constructor builds read-only fields and loads them at once through CarregarUltimoCupom, which
 * also keeps the invoice code in NotaFiscal for the later click. The cancellation itself is done
 * by CancelarUltimoCupomComNota; this window only guards it and reports its errors.
 */
#include "sales/counter/ecf/FormCancelaCupomECF.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/Consulta.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/devices/RetornoBematech.h"
#include "framework/forms/Mensagem.h"
#include "framework/text/TextoVariant.h"
#include "sales/counter/ecf/CancelamentoECF.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormCancelaCupomECF::TFormCancelaCupomECF(QWidget *pai) : TFormCancelaCupomECF(ImpressoraFiscalAtual(), pai) {}

// The printer belongs to the caller and has to outlive the window, which talks to it again when
// the button is clicked.
TFormCancelaCupomECF::TFormCancelaCupomECF(IImpressoraFiscal &impressora, QWidget *pai) : QWidget(pai), m_impressora(impressora)
{
    setObjectName(QStringLiteral("FormCancelaCupomECF"));
    setWindowTitle(QStringLiteral("Cancelameto de Cupom Fiscal"));
    // Closing destroys the object, so the window must be created with new and no pointer to it may
    // be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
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
    // The pointer comes in by reference, so the call fills the member itself.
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
    edit(Edit_pardes, "Edit_pardes", QString());
    edit(Edit_nfvc, "Edit_nfvc", QStringLiteral("Valor"));
    Motivo = new QPlainTextEdit(grupo);
    Motivo->setObjectName(QStringLiteral("Motivo"));
    f->addRow(QStringLiteral("Motivo"), Motivo);
    v->addWidget(grupo);
    connect(tbGerar, &QPushButton::clicked, this, [this] { tbGerarClick(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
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
    // Everything is emptied first, so that whichever early return is taken below, no data of an
    // earlier coupon stays on screen or in NotaFiscal.
    for (QLineEdit *e : {Edit_cupom, edit_nfnum, edit_nfserie, edit_nfparcod, Edit_pardes, Edit_nfvc}) e->clear();
    NotaFiscal = 0;
    // The text is sized beforehand for the printer to fill. An answer of "000123" becomes coupon
    // 123 through toInt.
    QString cupom(6, u' ');
    if (!VerificarRetornoBematech(m_impressora.NumeroCupom(cupom))) return;
    Edit_cupom->setText(cupom.trimmed());
    QString serie(15, u' ');
    m_impressora.NumeroSerie(serie);
    NotaFiscal = NotaDoCupomECF(cupom.trimmed().toInt(), serie.trimmed());
    if (NotaFiscal <= 0) return;
    // The join needs the partner's row: without it the result is empty and the invoice fields stay
    // blank although NotaFiscal is set.
    const auto c = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfparcod, pardes, nfvc from nf join par on parcod = nfparcod where nfcod = :0"),
                                 NotaFiscal);
    if (c->vazia()) return;
    edit_nfnum->setText(ValorTexto(c->valor(0)));
    edit_nfserie->setText(ValorTexto(c->valor(1)));
    edit_nfparcod->setText(ValorTexto(c->valor(2)));
    Edit_pardes->setText(ValorTexto(c->valor(3)));
    Edit_nfvc->setText(TextoVariant(QVariant::fromValue(ValorDecimal(c->valor(4)))));
}

bool TFormCancelaCupomECF::tbGerarClick()
{
    // The test is on the displayed number, so one check covers a failed printer reading, a coupon
    // without invoice and an invoice whose data was not found.
    if (edit_nfnum->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Esse cupom não está associado a nenhuma nota fiscal"), tmAdvertencia);
        return false;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja cancelar esse cupom?"), tmConfirmacao) != mrYes) return false;
    try {
        // A refusal by the printer comes back as false; only failed checks and other thrown errors
        // reach the message below.
        return CancelarUltimoCupomComNota(m_impressora, NotaFiscal);
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Erro ao cancelar cupom.\r\n") + e.mensagem(), tmAdvertencia);
        return false;
    }
}
