#pragma once
// "Atualização de Preços": brings the counter, sales-force and telesales prices of the
// current company's books to their sale price; offered only when some of them differ.
#include "framework/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QToolButton;

class TFormAtuPre : public TFormBase {
    Q_OBJECT
public:
    static constexpr int TopicoAjudaAtuPre = 55;

    explicit TFormAtuPre(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return TopicoAjudaAtuPre; }

    QLineEdit *EditEmpDes = nullptr;
    QLabel *PanelCodigo = nullptr;
    QToolButton *tbAtualizar = nullptr;
    QToolButton *tbSair = nullptr;

    void tbAtualizarClick();
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
};
