#pragma once
// "Informações sobre o Preço do Produto.": the dialog that explains a price (book,
// promotion, column, final price). The pricing module provides it (TFormDuvida) through
// CriarFormDuvida, set at start-up; the caller fills the texts and shows it.
#include <QString>
#include <functional>
#include <memory>

class QWidget;

class IFormDuvida {
public:
    virtual ~IFormDuvida() = default;
    virtual void definirLivro(const QString &texto) = 0;
    virtual void definirPromocao(const QString &texto) = 0;
    virtual void definirColuna(const QString &texto) = 0;
    virtual void definirInformacao(const QString &texto) = 0;   // a warning under the column
    virtual void definirPreco(const QString &texto) = 0;
    virtual void exibirModal() = 0;                               // groups left empty stay hidden
};

using CriadorFormDuvida = std::function<std::unique_ptr<IFormDuvida>(QWidget *pai)>;
void DefinirCriadorFormDuvida(CriadorFormDuvida criador);
// Raises when the pricing module did not register the dialog.
std::unique_ptr<IFormDuvida> CriarFormDuvida(QWidget *pai = nullptr);
