/*
 * Runs the pricing dialogs modally and hands back plain values, so that callers never hold a form.
 * Each function fills its dialog, blocks until it closes, and then reads what was confirmed or
 * typed. Giving up yields false or nullopt, except in the simulation, which returns nothing.
 */
#include "pricing/formation/DialogosPreco.h"

#include "pricing/formation/FormPrecoCopiaLivro.h"
#include "pricing/formation/FormPrecoItem.h"
#include "pricing/formation/FormPrecoSimulacao.h"

#include "framework/core/Excecao.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <memory>

bool ExecutarDialogoPrecoItem(QWidget *pai, int layout, TLinhaPrecificacao &linha, int empresa, bool podeGravar)
{
    std::unique_ptr<TFormPrecoItemBase> d;
    switch (layout) {
    case 0: d = std::make_unique<TFormPrecoItemold>(pai); break;
    case 1: d = std::make_unique<TFormPrecoItem>(pai); break;
    case 2: d = std::make_unique<TFormPrecoItemDRE>(pai); break;
    case 3: d = std::make_unique<TFormPrecoItemLivro>(pai); break;
    default: return false;
    }
    d->Abrir(linha, empresa, podeGravar);
    d->Confirmado = false;
    d->exec();
    if (!d->Confirmado || !podeGravar) return false;
    d->Composicao.Devolver(linha);
    return true;
}

void ExecutarSimulacaoPreco(QWidget *pai, int livro, int produto, const QString &precoBase)
{
    TFormPrecoSimulacao d(pai);
    d.Livro = livro;
    d.Produto = produto;
    d.EditPrecoBase->setText(precoBase);
    d.Calcular();
    d.exec();
}

std::optional<TEscolhaCopiaLivro> ExecutarCopiaLivro(QWidget *pai, const QString &rotuloQuantidade)
{
    TFormPrecoCopiaLivro d(pai);
    d.lbQtdeProd->setText(rotuloQuantidade);
    d.exec();
    if (!d.Confirmado) return std::nullopt;
    return TEscolhaCopiaLivro{d.LivroOrigem, d.LivrosAlvo};
}

std::optional<Decimal> PedirValorPreco(QWidget *pai, const QString &titulo, const QString &pergunta)
{
    bool ok = false;
    const QString texto = QInputDialog::getText(pai, titulo, pergunta, QLineEdit::Normal, QString(), &ok).trimmed();
    if (!ok) return std::nullopt;
    QString t = texto;
    // The dots go first, as thousands separators, and only then does the comma become the decimal
    // point: "1.234,56" turns into "1234,56" and then "1234.56". In the other order the decimal
    // point would be removed too, giving 123456.
    t.remove(u'.');
    t.replace(u',', u'.');
    Decimal v;
    // The message quotes the trimmed text as it was typed, not the converted t.
    if (t.isEmpty() || !Decimal::tentarLer(t, v)) throw Excecao(QStringLiteral("'") + texto + QStringLiteral("' não é um valor válido."));
    return v;
}
