#pragma once
// The read-only figures both product windows show of a product in the company: the last
// entry ("Última Entrada", with its ICMS, PIS/COFINS and benefit credits), the last purchase
// ("Última Compra") and who created and last changed the product and when ("Dados de
// cadastro", "Dados de alteração"). The window refreshes it whenever its product changes.
#include <QMap>
#include <QWidget>

class QLineEdit;

class TGrupoUltimasEntradas : public QWidget {
    Q_OBJECT
public:
    explicit TGrupoUltimasEntradas(QWidget *pai = nullptr);
    // Reads the product's figures in the current company (0: clears them).
    void Mostrar(int procod);
    // The two ICMS credit boxes of the last entry: enabled and tinted when the product uses
    // the credit ("estaprovcredicms" 'S'), disabled and grey otherwise. Mostrar calls it.
    void MarcarCreditoICMS(bool aproveita);
    // The read-only edit of a figure by name ("EditDtUltEntr", "EditDtUltCompra", "EditCadastro" ...).
    QLineEdit *edit(const QString &nome) const { return m_edits.value(nome); }

private:
    QMap<QString, QLineEdit *> m_edits;
};
