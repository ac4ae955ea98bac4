/*
 * A small window that prints the listing of invalid registrations. The list button asks for a
 * printer, shows the wait window and runs the whole listing once per copy; the work itself is done
 * by TListagemInscricoesInvalidas through ExecutarListagem.
 */
#include "books/confrontation/FormVInscr.h"

#include "books/confrontation/ListagemInscricoesInvalidas.h"
#include "books/listings/ControlesLivros.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormImpressoras.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormVInscr::TFormVInscr(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("TFormVInscr"));
    setWindowTitle(QStringLiteral("Listar Inscrição Estadual Inválida"));
    definirKeyPreview(true);
    resize(357, 79);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QToolBar(corpo());
    barra->setObjectName(QStringLiteral("ToolBar1"));
    tbGerar = BotaoLivroFiscal(barra, "tbGerar", QStringLiteral("&Listar"), barra);
    tbAjuda = BotaoLivroFiscal(barra, "tbAjuda", QStringLiteral("A&juda"), barra);
    tbAjuda->setToolTip(QStringLiteral("Conteúdo de Ajudas"));
    barra->addSeparator();
    tbSair = BotaoLivroFiscal(barra, "tbSair", QStringLiteral("&Sair"), barra);
    tbSair->setToolTip(QStringLiteral("Retorna"));
    layout->addWidget(barra);
    layout->addStretch();

    declararSemGravacao(tbGerar);   // the listing only reads
    declararSemGravacao(tbAjuda);
    connect(tbGerar, &QToolButton::clicked, this, &TFormVInscr::tbGerarClick);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

void TFormVInscr::ListarInscricoesInvalidas(const QString &destino)
{
    // A new listing object for each call, so one copy inherits nothing from the one before.
    TListagemInscricoesInvalidas listagem;
    ExecutarListagem(listagem, destino);
}

void TFormVInscr::tbGerarClick()
{
    const QVariant escolha = SelecionarImpressora();
    // An invalid answer means that no printer was chosen, and nothing is run or shown.
    if (!escolha.isValid()) return;
    const QString destino = escolha.toList().value(0).toString();
    // value() gives an empty QVariant when the list is too short, which converts to 0; qMax then
    // still makes one copy.
    const int copias = qMax(1, escolha.toList().value(3).toInt());
    MostrarAguarde(agImprimindo);
    try {
        // each copy is a whole listing: on "<Arquivo>" the file is written and opened again
        for (int copia = 1; copia <= copias; ++copia) ListarInscricoesInvalidas(destino);
    } catch (const std::exception &e) {
        // The wait window closes before the message appears, and an error in one copy ends the
        // loop without trying the rest.
        FecharAguarde();
        MostrarExcecao(this, e);
        return;
    }
    FecharAguarde();
}
