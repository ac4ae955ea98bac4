/*
 * Takes a product, a cost and a period from the user and passes them to the cost update. Leaving
 * the product code looks up its description for the current company, and editing the code again
 * empties both description and cost, so neither stays beside another product. The update button
 * runs a fixed order: right, field check, password, call. One TAtualizacaoCusto built from the
 * edits feeds both the check and the call, and the answer lands in the read-only memo.
 */
#include "purchasing/orders/FormAtualCusto.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/orders/AtualizacaoCusto.h"
#include "shell/FormMensSenha.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TFormAtualCusto::TFormAtualCusto(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAtualCusto"));
    // The form is deleted when it closes, so a pointer to it must not be used after close, and
    // Sair needs no more than QWidget::close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Atualizar Custo"));
    auto *layout = new QVBoxLayout(corpo());
    auto *botoes = new QHBoxLayout;
    tbAtualizar = new QPushButton(QStringLiteral("&Atualizar Custo"), corpo());
    tbAtualizar->setObjectName(QStringLiteral("tbAtualizar"));
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    for (QPushButton *b : {tbAtualizar, tbAjuda, tbSair}) botoes->addWidget(b);
    botoes->addStretch();
    layout->addLayout(botoes);

    auto *campos = new QFormLayout;
    auto *produto = new QHBoxLayout;
    EditProCod = new QLineEdit(corpo());
    EditProCod->setObjectName(QStringLiteral("EditProCod"));
    // Digits only, but an empty text also passes. It then reads as 0 through toInt, a case
    // SairProduto and ConferirAtualizacaoCusto have to deal with.
    EditProCod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditProCod));
    EditProDes = new QLineEdit(corpo());
    EditProDes->setObjectName(QStringLiteral("EditProDes"));
    EditProDes->setReadOnly(true);
    produto->addWidget(EditProCod);
    produto->addWidget(EditProDes, 1);
    campos->addRow(QStringLiteral("Produto"), produto);
    EditValor = new QLineEdit(corpo());
    EditValor->setObjectName(QStringLiteral("EditValor"));
    // Digits, dots and commas can be typed but no minus sign, so a negative cost cannot be entered
    // by hand. The pattern does not check the shape of the number.
    EditValor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), EditValor));
    campos->addRow(QStringLiteral("Valor"), EditValor);
    // Today comes from the server, not from the workstation clock. Both dates start on it, so an
    // untouched period covers that single day.
    const QDate hoje = DataHoraServidor().date();
    DataInicial = new QDateEdit(hoje, corpo());
    DataInicial->setObjectName(QStringLiteral("DataInicial"));
    DataFinal = new QDateEdit(hoje, corpo());
    DataFinal->setObjectName(QStringLiteral("DataFinal"));
    for (QDateEdit *d : {DataInicial, DataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    campos->addRow(QStringLiteral("Data Inicial"), DataInicial);
    campos->addRow(QStringLiteral("Data Final"), DataFinal);
    layout->addLayout(campos);
    MemoRetorno = new QPlainTextEdit(corpo());
    MemoRetorno->setObjectName(QStringLiteral("MemoRetorno"));
    MemoRetorno->setReadOnly(true);
    layout->addWidget(MemoRetorno, 1);

    // the update rewrites costs that exist: the alter right
    protegerAcao(tbAtualizar, TDireito::Alterar);
    connect(tbAtualizar, &QPushButton::clicked, this, [this] { AtualizarCusto(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // a change of the code empties its description and the cost
    connect(EditProCod, &QLineEdit::textEdited, this, [this] {
        // textEdited fires on typing but not on setText, so filling the edits from code does not
        // trigger this clearing.
        EditProDes->clear();
        EditValor->clear();
    });
    // SairProduto queries the database and has no try of its own, so its exceptions are handled by
    // the wrapper.
    connect(EditProCod, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairProduto(); }); });
}

void TFormAtualCusto::SairProduto()
{
    const int produto = EditProCod->text().toInt();
    // A code of 0 skips the query and empties the description. The values are bound by position:
    // the company to :0 and the product to :1.
    EditProDes->setText(produto > 0 ? ValorTexto(SelecionarValor(
                                          QStringLiteral("select p.prodes from pro p join est e on e.estprocod = p.procod "
                                                         "and e.estempparcod = :0 where p.procod = :1"),
                                          {EmpresaAtual, produto}))
                                    : QString());
}

bool TFormAtualCusto::AtualizarCusto()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    // The values are read once, before the password prompt, so what was checked is exactly what is
    // sent.
    const TAtualizacaoCusto a{EditProCod->text().toInt(), TextoParaValor(EditValor->text()), DataInicial->date(), DataFinal->date()};
    const TRecusaAtualizacaoCusto recusa = ConferirAtualizacaoCusto(a);
    if (recusa.campo != TCampoAtualizacaoCusto::Nenhum) {
        // A refusal about the product puts the focus on its code; any other refusal puts it on the
        // cost.
        MostrarMensagem(recusa.mensagem, tmAdvertencia);
        (recusa.campo == TCampoAtualizacaoCusto::Produto ? EditProCod : EditValor)->setFocus();
        return false;
    }
    if (ConfirmarSenhaUsuario(kPerguntaAtualizacaoCusto) != 6) return false;
    // Emptied before the call, so that a failed update does not leave the answer of an earlier one
    // on display.
    MemoRetorno->clear();
    try {
        MemoRetorno->setPlainText(ExecutarAtualizacaoCusto(a).texto());
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        // Still true, because the result tells that the call was attempted, not that it succeeded.
        // False means the method stopped at the right, the check or the password.
        return true;
    }
    MostrarMensagem(QStringLiteral("Custo Atualizado."), tmInformacao);
    return true;
}
