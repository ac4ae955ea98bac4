#pragma once
// The freight bill's checks, save and deletion, without a window. A save is one transaction:
// the links and freight of the previous save undone, the bill written, its instalments and
// its title (payable for a received bill, receivable for an issued one) rebuilt when they or
// the key changed, the invoices linked (an invoice already linked to another bill refuses the
// save), and for operations whose freight goes into the cost of goods the total spread over
// the items of those invoices with their costs worked out again. Deletion undoes all of it.
#include "purchasing/orders/frete/ConhecimentoFrete.h"

class TServicoConhecimentoFrete {
public:
    explicit TServicoConhecimentoFrete(TModoConhecimento modo, int empresa);

    TModoConhecimento modo() const { return m_modo; }
    QString Tipo() const { return m_modo == TModoConhecimento::Entrada ? QStringLiteral("E") : QStringLiteral("S"); }

    // The stored bill (an id of another company or type reads as a new, empty bill).
    TConhecimentoFrete Carregar(int id) const;
    // A new bill of the company.
    TConhecimentoFrete Novo() const;

    // The checks before posting, in the window's order; the first refusal is raised
    // (ErroConhecimentoFrete), nothing is written.
    void Conferir(const TConhecimentoFrete &c) const;
    // Checks and saves; the bill's id (also written into c). Raises on a refusal or failure,
    // with nothing stored.
    int Gravar(TConhecimentoFrete &c);
    // No document of the bill's title is settled (anticipated, in custody).
    bool FinanceiroLivre(const TConhecimentoFrete &c) const;
    // Removes the bill and undoes what its save wrote. Raises when its financial part was
    // settled, or on any failure (nothing changed).
    void Excluir(const TConhecimentoFrete &c);

    static QString MensagemFinanceiroBaixado()
    {
        return QStringLiteral("Exclusão Rejeitada. O Financeiro desse Conhecimento de Frete já foi baixado!\r\n"
                              "Se deseja realmente excluí-lo, estorne as baixas do mesmo e tente novamente.");
    }

private:
    // undoes the links and freight of the bill's last save: the invoices in `mantidas` stay
    // linked, and the freight and costs of those in `rateadasDepois` are left to the
    // apportionment that follows
    void desfazerVinculos(int id, const QList<int> &mantidas, const QList<int> &rateadasDepois) const;
    void gerarFinanceiro(const TConhecimentoFrete &c) const;
    void cancelarTitulo(int numero, const QString &serie, int fornecedor) const;
    void vincularNotas(const TConhecimentoFrete &c) const;
    void ratearFrete(const TConhecimentoFrete &c) const;
    QString mensagemDuplicado(const TConhecimentoFrete &c) const;

    TModoConhecimento m_modo;
    int m_empresa;
};
