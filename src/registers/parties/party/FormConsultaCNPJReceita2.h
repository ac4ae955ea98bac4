#pragma once
// Consultation of a company in the federal registry: the customer window opens it modally
// with the customer's CPF/CNPJ and, when the user imports, reads Dados().
#include "registers/parties/party/ConsultaCNPJ.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

class TFormConsultaCNPJReceita2 : public QDialog {
    Q_OBJECT
public:
    explicit TFormConsultaCNPJReceita2(QWidget *pai = nullptr);

    void definirCNPJ(const QString &cnpj);
    // Asks the registry; the answer fills the fields (or shows the warning) later.
    void Consultar();
    const TDadosReceita &Dados() const { return m_dados; }
    bool Importar = false;

signals:
    void consultaConcluida(bool ok);

private:
    QLineEdit *m_cnpj = nullptr;
    QPushButton *m_consultar = nullptr;
    QPushButton *m_importar = nullptr;
    QList<QLineEdit *> m_campos;
    TDadosReceita m_dados;
};
