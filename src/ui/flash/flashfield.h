// SPDX-License-Identifier: MIT
// The flash probe's field: a plain mid-grey screen that shows a trial's frames, then asks
// which centre shape it was and where the target was.
#pragma once

#include "flash/flashgeometry.h"
#include "flash/flashtrial.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

// Draws what the frame loop says a frame shows (the cross, the stimulus, the mask) from
// what was laid out before the trial, so that a frame costs only its painting; then the
// questions, answered by a click or the keyboard (← / → for the centre; the keypad's 1-9
// or the arrows and their pairs for the direction).
class FlashField : public QWidget
{
public:
    enum class Asking
    {
        Nothing,
        Centre,
        Direction
    };

    explicit FlashField(QWidget *parent = nullptr);

    void setGeometryModel(const zorkan::FlashGeometry &geometry) { m_geometry = geometry; }
    const zorkan::FlashGeometry &geometryModel() const { return m_geometry; }
    // Lays out a trial: its shapes' places and the mask's pattern. Not per frame.
    void prepareTrial(const zorkan::FlashTrialPlan &plan);
    // What the next frame shows. Painted with the frame the frame source asks for next:
    // the loop itself allocates nothing, and Qt's repaint comes once a frame.
    void showFrame(zorkan::FlashFrame frame);
    zorkan::FlashFrame shownFrame() const { return m_frame; }
    void ask(Asking asking);
    Asking asking() const { return m_asking; }
    // A line over the field between trials ("Проверка экрана…"), or none.
    void setNote(const QString &note);

    // Called with the centre shape (0 or 1) or the direction (0 to 7) answered.
    std::function<void(int)> onCentre;
    std::function<void(int)> onDirection;
    // Called as each frame's painting starts, before anything is drawn.
    std::function<void()> onPaint;

    // Where a direction's spoke ends on the question, for a click.
    QPointF spokeEnd(int direction) const;
    // The centre question's two choices.
    QRectF centreChoice(int item) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void paintShape(QPainter &painter, int item, QPointF centre, double size) const;
    void answerDirection(int direction);
    void makeMasks();

    zorkan::FlashGeometry m_geometry;
    zorkan::FlashTrialPlan m_plan;
    zorkan::FlashFrame m_frame = zorkan::FlashFrame::Fixation;
    Asking m_asking = Asking::Nothing;
    QString m_note;
    std::vector<QPointF> m_distractors;
    static constexpr int Masks = 4;
    std::array<QImage, Masks> m_masks;
    int m_heldArrows = 0;
    int m_arrowsSeen = 0;
};
