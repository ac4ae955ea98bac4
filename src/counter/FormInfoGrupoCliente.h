#pragma once
// "Análise do Cliente": the overdue titles of the whole group of the order's customer, and the
// block of every customer of the group. The order windows reach it through
// AnalisarGrupoCliente (the counter installs it at start-up).
#include "framework/forms/AberturaJanelasBalcao.h"
#include "counter/GrupoClienteBalcao.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TFormInfoGrupoCliente : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfoGrupoCliente(QWidget *pai = nullptr);
    void CarregarGrupo(int cliente);
    bool PossuiPendencias() const { return m_pendencias.PossuiPendencias(); }
    // The customers of the group were blocked here.
    bool GrupoBloqueado() const { return m_bloqueado; }
    // "&Bloquear": the question, the block of the group with the note, then the window closes.
    void bbBloquearClick();
    // The opener of the order windows: the window, after its notice, only when the group has
    // pending titles.
    static TAnaliseGrupoCliente Analisar(int cliente, QWidget *pai);

    QLineEdit *EditCodigo = nullptr, *EditGrupo = nullptr, *EditPrimCompra = nullptr, *EditUltCompra = nullptr;
    QLineEdit *EditMaiorCompra = nullptr, *EditMaiorAtraso = nullptr, *EditVencido = nullptr;
    QTableWidget *DBGridRota = nullptr;
    QPlainTextEdit *memoObsBloq = nullptr;
    QPushButton *bbBloquear = nullptr;
    QPushButton *tbSair = nullptr;

private:
    void MostrarCliente(int linha);
    TPendenciasGrupoCliente m_pendencias;
    bool m_bloqueado = false;
};
