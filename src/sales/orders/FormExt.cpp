#include "sales/orders/FormExt.h"

#include "sales/orders/ClientePedido.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormExt::TFormExt(int cliente, int empresa, QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormExt"));
    setWindowTitle(QStringLiteral("Análise do Cliente"));
    auto *layout = new QVBoxLayout(this);
    Grade = new QTableWidget(this);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setColumnCount(5);
    Grade->setHorizontalHeaderLabels({QStringLiteral("Documento"), QStringLiteral("Vencimento"), QStringLiteral("Dias Atraso"), QStringLiteral("Valor"),
                                      QStringLiteral("Juros")});
    const auto titulos = ExtratoCliente(cliente, empresa);
    Grade->setRowCount(int(titulos.size()));
    for (int i = 0; i < int(titulos.size()); ++i) {
        const TituloExtrato &t = titulos[size_t(i)];
        const QStringList celulas{t.numero.isEmpty() ? QString::number(t.documento) : t.numero, t.vencimento.toString(QStringLiteral("dd/MM/yyyy")),
                                  QString::number(t.diasAtraso), t.valor.paraTextoBR(2), t.juros.paraTextoBR(2)};
        for (int c = 0; c < celulas.size(); ++c) Grade->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    Grade->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(Grade);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(fechar);
    resize(640, 360);
}
