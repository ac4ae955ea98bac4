#pragma once
// "Estorno de Protestos" (key "formestprotesto"): the logged company's open receivables in a
// protest status ("EP", "PT", "NE"); "&Gravar" returns the marked ones to "LA" with the date and
// employee of their own "LA" history row and deletes their protest history rows, writing the
// protest value and office typed in those rows only (EstornarStatusProtesto).
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class TFormEstProtesto;
inline TFormEstProtesto *FormEstProtesto = nullptr;

class TFormEstProtesto : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormEstProtesto(QWidget *pai = nullptr);
    void Estornar() override;   // "&Gravar"

protected:
    void AplicarLado() override;
    QStringList ColunasEditaveis() const override { return {QStringLiteral("doc_valor_protesto"), QStringLiteral("doc_orgao_protesto")}; }
    QString SQLLista() const override;
    QString CampoTotal() const override { return QStringLiteral("docv"); }

private:
    TInstanciaJanela<TFormEstProtesto> m_instancia{FormEstProtesto, this};
};
