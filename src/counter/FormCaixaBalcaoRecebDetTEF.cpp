/*
 * Collects a cheque's bank, branch, account and number, typed by hand or split out of its CMC7
 * line. The line comes from the keyboard or from a reader polled by a timer, and both routes end
 * in EditCMC7Exit, which parses it and fills the fields. Waiting starts in AguardarLeitor and ends
 * in pararLeitor, on a line, on timeout or when the dialog finishes. The buttons record the
 * outcome in m_ok.
 */
#include "counter/FormCaixaBalcaoRecebDetTEF.h"

#include "framework/db/ConsultasSQL.h"
#include "counter/LeitorCMC7.h"
#include "framework/documents/LinhaCMC7.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

bool PreencherChequeCMC7(const QString &linha, TDocumentoRecebimento &d)
{
    const std::optional<TLinhaCMC7> l = LerLinhaCMC7(linha.trimmed());
    // Nothing is written to d before this point, so a rejected line leaves the caller's document
    // as it was.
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
    const auto edit = [this, f](QLineEdit *&e, const char *nome, const char *rotulo) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        f->addRow(QString::fromUtf8(rotulo), e);
    };
    edit(EditCMC7, "EditCMC7", "CMC7");
    bbLerCMC7 = new QPushButton(QStringLiteral("Ler Cheque"), this);
    bbLerCMC7->setObjectName(QStringLiteral("bbLerCMC7"));
    bbLerCMC7->setVisible(LeitorCMC7Atual() != nullptr);
    f->addRow(QString(), bbLerCMC7);
    m_leitor = new QTimer(this);
    m_leitor->setInterval(200);
    connect(m_leitor, &QTimer::timeout, this, [this] {
        // Each tick takes 200 ms off the limit and still polls before giving up: with 500 ms left
        // it goes 300, 100, -100 and stops on the third tick.
        m_restanteMs -= m_leitor->interval();
        if (LerCMC7Leitor() || m_restanteMs <= 0) pararLeitor();
    });
    connect(bbLerCMC7, &QPushButton::clicked, this, [this] { AguardarLeitor(); });
    // Accepting and rejecting both emit finished, so polling doesn't outlive the dialog's use.
    connect(this, &QDialog::finished, this, [this] { pararLeitor(); });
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
    connect(EditBanCod, &QLineEdit::editingFinished, this, [this] {
        EditBanDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select bandes from ban where bancod = :0"), EditBanCod->text().toInt())));
    });
    connect(bbOk, &QPushButton::clicked, this, [this] {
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
    // An unreadable line keeps whatever was already typed in the other fields.
    if (!PreencherChequeCMC7(EditCMC7->text(), d)) return;
    // The bank is held as a number, so its leading zeros are put back here: 1 shows as 001.
    EditBanCod->setText(QStringLiteral("%1").arg(d.banco, 3, 10, QLatin1Char('0')));
    // setText doesn't emit editingFinished, so the lookup tied to EditBanCod won't run and the
    // name is fetched here.
    EditBanDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select bandes from ban where bancod = :0"), d.banco)));
    EditAg->setText(d.agencia);
    EditCC->setText(d.conta);
    EditNum->setText(d.numero);
}

bool TFormCaixaBalcaoRecebDetTEF::LerCMC7Leitor()
{
    ILeitorCMC7 *leitor = LeitorCMC7Atual();
    if (!leitor) return false;
    const QString linha = leitor->ProximaLinha();
    if (linha.isEmpty()) return false;
    EditCMC7->setText(linha);
    EditCMC7Exit();
    // A non-empty line ends the wait even if it can't be parsed; it stays visible in EditCMC7.
    return true;
}

void TFormCaixaBalcaoRecebDetTEF::AguardarLeitor(int limiteMs)
{
    if (!LeitorCMC7Atual()) return;
    m_restanteMs = limiteMs;
    // Disabled until pararLeitor, so a second click can't restart the countdown.
    bbLerCMC7->setEnabled(false);
    bbLerCMC7->setText(QStringLiteral("Aguardando o cheque..."));
    m_leitor->start();
}

bool TFormCaixaBalcaoRecebDetTEF::AguardandoLeitor() const { return m_leitor->isActive(); }

void TFormCaixaBalcaoRecebDetTEF::pararLeitor()
{
    m_leitor->stop();
    bbLerCMC7->setEnabled(true);
    bbLerCMC7->setText(QStringLiteral("Ler Cheque"));
}
