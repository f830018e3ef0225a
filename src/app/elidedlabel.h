#pragma once
// A label that keeps its whole text but, when the text is wider than the
// label, draws it elided in the middle, so that both its start and its end
// stay readable (a long port path followed by ":OK"). The whole text is then
// shown as the label's tool tip.

#include <QLabel>

class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text as drawn: text() when it fits, else elided in the middle.
    QString displayedtext() const;
    // True when the text does not fit and is drawn elided.
    bool iselided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int availablewidth() const;
};
