/*
 * Takes one typed text and writes it into the grid's current column on the marked rows of a
 * selection list. Asking and writing both look the column up through the same helper, so a missing
 * or read-only column makes either of them end without effect.
 */
#include "finance/cash/MesmoValorGrade.h"

#include "finance/cash/ListaSelecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/data/Campo.h"
#include "framework/grid/GradeDados.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QTableView>

namespace {
TCampo *campoEditavel(const QTableView *grade)
{
    TCampo *c = CampoDaColunaGrade(grade, ColunaSelecionada(grade));
    return c && !c->somenteLeitura() ? c : nullptr;
}
} // namespace

std::optional<QString> PerguntarMesmoValor(QWidget *janela, const QTableView *grade)
{
    TCampo *c = campoEditavel(grade);
    if (!c) return std::nullopt;
    bool ok = false;
    const QString valor = QInputDialog::getText(janela, QStringLiteral("Mesmo valor"), QStringLiteral("Atribuir para ") + c->rotulo() + QStringLiteral(" o Valor: "),
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    return valor;
}

void AtribuirMesmoValor(QWidget *janela, const QTableView *grade, TListaSelecao &lista, const QString &valor)
{
    TCampo *c = campoEditavel(grade);
    if (!c || !lista.Q.ativo()) return;
    DefinirTextoPainel(janela, 1, QStringLiteral("Atribuindo para ") + c->rotulo() + QStringLiteral(" o Valor: ") + valor);
    // The destructor clears the panel on every way out, also when an edit or a post raises midway.
    struct Limpar {
        QWidget *janela;
        ~Limpar() { DefinirTextoPainel(janela, 1, QString()); }
    } limpar{janela};
    // The walk moves the list's own current row, so the position is taken before it and restored
    // after it.
    const qint64 marcador = lista.Q.marcador();
    for (lista.Q.primeiro(); !lista.Q.eof(); lista.Q.proximo()) {
        if (!lista.Marcado()) continue;
        lista.Q.editar();
        c->definirTexto(valor);
        lista.Q.gravar();
    }
    lista.Q.irParaMarcador(marcador);
}
