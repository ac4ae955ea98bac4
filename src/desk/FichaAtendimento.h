#pragma once
// The service ticket ("Ficha de Atendimento") without windows: a customer's complaint about
// products of an invoice, with its defective products. The checks of a save (in the order the
// fields stand, each naming the field to focus), the item list (a product once: adding it again
// replaces its row; the total follows), the save and the deletion, each one transaction: the
// ticket and its products are written or deleted together. Dates are the server's.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

struct TItemFichaAtendimento {
    int produto = 0;
    QString descricao;
    Decimal valor;
    QString defeito;
    QString observacao;
};

struct TFichaAtendimento {
    int codigo = 0;              // facod; 0 until the first save
    int empresa = 0;
    QString protocolo;
    int cliente = 0;
    int consumidor = 0;          // the final consumer
    QString nota;                // "NFe / NFCe" as typed
    QString serie;
    QString reclamante;
    QString canal;
    int departamento = 0;
    QDate encaminhamento;
    QDate lancamento;            // set by the save
    bool finalizado = false;
    QDate fechamento;
    QString status = QStringLiteral("AA");
    QString url;
    Decimal total;
    std::vector<TItemFichaAtendimento> itens;
};

// A refusal of the save: the message and the field to focus ("protocolo", "cliente",
// "consumidor", "nota", "serie", "departamento", "reclamante", "canal", "produto").
struct TRecusaFicha {
    QString mensagem;
    QString campo;
};

class TServicoFichaAtendimento {
public:
    static constexpr const char *Titulo = "FICHA DE ATENDIMENTO [v24.09.06.01]";

    // The first refusal, or an empty one.
    static TRecusaFicha Validar(const TFichaAtendimento &f);
    // Adds the product or replaces its row; the total follows. Raises "Informe o produto",
    // "Informe o valor do produto" or "Informe o defeito do produto" for an empty field.
    static void AdicionarItem(TFichaAtendimento &f, const TItemFichaAtendimento &item);
    // Takes the product's row out; the total follows.
    static void ExcluirItem(TFichaAtendimento &f, int produto);

    // The save: a new ticket takes its number from seq_fa; the launch date is the server's, the
    // company and the user the logged ones; a finished ticket is closed ("FA") with the
    // closing date. Raises the refusal's message (nothing written); returns facod.
    int Gravar(TFichaAtendimento &f);
    // The ticket and its products, or a ticket of code 0 when there is none.
    static TFichaAtendimento Ler(int facod);
    // The ticket and its products deleted together.
    void Excluir(int facod);
};

// The search of tickets by protocol ("like :0"), of the companies the logged user may access,
// and the logged one, newest protocol first; ":1" is the user's employee code, ":2" the company.
QString SqlBuscaFichaAtendimento();
