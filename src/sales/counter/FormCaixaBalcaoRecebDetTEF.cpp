/*
 * Collects a cheque's details in a modal form, typed by hand or filled from its CMC-7 line.
 * Leaving the CMC7 field parses the line into a temporary document and copies the parts to the
 * edits; the bank's name is looked up from its code. The caller learns the outcome from ok().
 */
#include "sales/counter/FormCaixaBalcaoRecebDetTEF.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/documents/LinhaCMC7.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

// The document is touched only after the line has parsed, so on false it keeps what it had. The
// bank becomes an int here and loses its leading zeros.
bool PreencherChequeCMC7(const QString &linha, TDocumentoRecebimento &d)
{
    const std::optional<TLinhaCMC7> l = LerLinhaCMC7(linha.trimmed());
    if (!l) return false;
    d.banco = l->banco.toInt();
    d.agencia = l->agencia;
    d.conta = l->conta;
    d.numero = l->numeroCheque;
    return true;
}

TFormCaixaBalcaoRecebDetTEF::TFormCaixaBalcaoRecebDetTEF(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormCaixaBalcaoRecebDetTEF"));
    setWindowTitle(QStringLiteral("DETALHES DO CHEQUE [V14.1.13.1]"));
    auto *f = new QFormLayout(this);
    // Takes the member pointer by reference, so the new edit is stored in the dialog's own field.
    const auto edit = [this, f](QLineEdit *&e, const char *nome, const char *rotulo) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        f->addRow(QString::fromUtf8(rotulo), e);
    };
    edit(EditCMC7, "EditCMC7", "CMC7");
    edit(EditBanCod, "EditBanCod", "Banco");
    EditBanCod->setMaxLength(3);
    EditBanCod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), EditBanCod));
    edit(EditBanDes, "EditBanDes", "");
    EditBanDes->setReadOnly(true);
    edit(EditAg, "EditAg", "Agência");
    edit(EditCC, "EditCC", "Conta");
    edit(EditNum, "EditNum", "Nº Cheque");
    auto *botoes = new QHBoxLayout;
    bbOk = new QPushButton(QStringLiteral("&OK"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbCancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    botoes->addWidget(bbOk);
    botoes->addWidget(bbCancel);
    f->addRow(botoes);
    connect(EditCMC7, &QLineEdit::editingFinished, this, [this] { EditCMC7Exit(); });
    // Fires when the user finishes editing, not on setText, which is why EditCMC7Exit looks up the
    // name itself. An empty code is looked up as 0.
    connect(EditBanCod, &QLineEdit::editingFinished, this, [this] {
        EditBanDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select bandes from ban where bancod = :0"), EditBanCod->text().toInt())));
    });
    connect(bbOk, &QPushButton::clicked, this, [this] {
        // Set before accept(), so ok() already answers true to code run by the closing signals.
        m_ok = true;
        accept();
    });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        m_ok = false;
        reject();
    });
}

void TFormCaixaBalcaoRecebDetTEF::EditCMC7Exit()
{
    TDocumentoRecebimento d;
    // An unreadable line leaves the fields as typed.
    if (!PreencherChequeCMC7(EditCMC7->text(), d)) return;
    // Restores the three digits: bank 1 shows as "001".
    EditBanCod->setText(QStringLiteral("%1").arg(d.banco, 3, 10, QLatin1Char('0')));
    EditBanDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select bandes from ban where bancod = :0"), d.banco)));
    EditAg->setText(d.agencia);
    EditCC->setText(d.conta);
    EditNum->setText(d.numero);
}
